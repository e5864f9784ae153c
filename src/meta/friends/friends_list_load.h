// One list asked of the friends source on an idle thread and handed to the main thread when it
// has come: the panels and the mail start it, poll it once a frame, and stop it when they close.
#pragma once

#include "meta/friends/friends_source.h"
#include "meta/friends/idle_thread.h"

class FriendsListLoad {
public:
    // Drops a load still running first.
    void Start(FriendsListKind kind);
    // Once, after the load has finished: moves the list into `out` and gives true.
    bool Collect(FriendsList& out);
    // Started and not collected yet.
    bool loading() const { return _waiting; }
    // Joins the thread; an answer not collected yet is dropped.
    void Stop();

private:
    IdleThread _thread;
    // Written by the idle thread until it has finished.
    FriendsList _loaded;
    bool _waiting = false;
};
