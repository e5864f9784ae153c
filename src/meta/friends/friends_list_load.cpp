/*
 * Runs one load at a time and touches the shared list only once the thread has finished or been
 * stopped.
 */
#include "meta/friends/friends_list_load.h"

void FriendsListLoad::Start(FriendsListKind kind) {
    _thread.Stop();
    _waiting = true;
    FriendsSource* source = &FriendsSource::Current();
    FriendsList* into = &_loaded;
    _thread.Start([source, kind, into](std::stop_token stop) { *into = source->Load(kind, stop); });
}

bool FriendsListLoad::Collect(FriendsList& out) {
    if (!_waiting || !_thread.finished()) return false;
    _waiting = false;
    _thread.Stop();
    out = std::move(_loaded);
    // A moved-from list has no promised content, so it is emptied for the next load.
    _loaded = {};
    return true;
}

void FriendsListLoad::Stop() {
    _thread.Stop();
    _waiting = false;
}
