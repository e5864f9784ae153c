// The platform's game service for achievements and leaderboards. On the desktop there is no
// online service: the local one keeps what was reported for this run and logs each new unlock.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

class GameService {
public:
    virtual ~GameService() = default;
    // Progress 100 unlocks; the service ignores repeats.
    virtual void ReportAchievement(std::string_view id, double progress) = 0;
    virtual void ReportScore(std::string_view board, long long score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;

    // The service the game talks to (the local one unless replaced).
    static GameService& Current();
    static void Replace(GameService* service);
};

class LocalGameService : public GameService {
public:
    void ReportAchievement(std::string_view id, double progress) override;
    void ReportScore(std::string_view board, long long score) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    bool IsUnlocked(std::string_view id) const { return unlocked_.count(std::string(id)) > 0; }
    std::size_t unlockedCount() const { return unlocked_.size(); }
    // The last score reported to a board (a reset reports 0).
    long long LastScore(std::string_view board) const;
    int reports() const { return reports_; }

private:
    std::set<std::string, std::less<>> unlocked_;
    std::map<std::string, long long, std::less<>> scores_;
    int reports_ = 0;
};
