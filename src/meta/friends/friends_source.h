// Where friends, their gift requests and their best scores would come from: a social network's
// service. The desktop game has none, so the offline source answers every list empty.
#pragma once

#include <stop_token>
#include <string>
#include <vector>

struct Friend {
    std::string id;
    std::string name;
    int score = 0;
};

struct FriendsList {
    // False: no online service answered, and the panel says so.
    bool online = false;
    std::vector<Friend> entries;
};

enum class FriendsListKind { Friends, Requests, Scores };

class FriendsSource {
public:
    virtual ~FriendsSource() = default;
    // Asked on the main thread, when a panel is set up.
    virtual bool HasConnection() const = 0;
    // Run on an idle thread: touches no scene object and returns soon after `stop` is requested.
    virtual FriendsList Load(FriendsListKind kind, std::stop_token stop) = 0;
    // Run on an idle thread at start-up: forgets the requests the service already answered.
    virtual void CleanUpRequests(std::stop_token stop) = 0;

    // The source the panels ask (the offline one unless replaced); replace it only while no panel
    // is loading.
    static FriendsSource& Current();
    static void Replace(FriendsSource* source);
};

class OfflineFriendsSource : public FriendsSource {
public:
    bool HasConnection() const override { return false; }
    FriendsList Load(FriendsListKind, std::stop_token) override { return {}; }
    void CleanUpRequests(std::stop_token) override {}
};
