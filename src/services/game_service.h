// The platform's game service for achievements and leaderboards. On the desktop there is no
// online service: the local one (local_game_service.h) keeps them in the game's own file.
#pragma once

#include <string_view>

class GameService {
public:
    virtual ~GameService() = default;
    // Signs in; true when the player is connected.
    virtual bool Connect() = 0;
    // The service can be reached now (the garage offers the connection dialog when it cannot).
    virtual bool reachable() const = 0;
    // Progress 100 unlocks; the service ignores repeats.
    virtual void ReportAchievement(std::string_view id, double progress) = 0;
    virtual void ReportScore(std::string_view board, long long score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ResetAchievements() = 0;
    virtual void ResetBoard(std::string_view board) = 0;

    // The service the game talks to (the local one unless replaced).
    static GameService& Current();
    static void Replace(GameService* service);
};
