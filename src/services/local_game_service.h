// The game service of the desktop: the player is always connected; unlocks and the two boards are
// kept in the game's SQLite file (when the progress has one) and shown in the game's own screen,
// "GameServiceScreen", loaded on top of the current one. A write the file refuses gives one
// warning; what it lost stays in memory and is written again at the next check.
#pragma once

#include "engine/core/event.h"
#include "services/game_service.h"
#include "services/game_service_records.h"
#include "services/game_service_store.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalGameService : public GameService {
public:
    static constexpr const char* kScreenScene = "GameServiceScreen";
    enum class Tab { Achievements, Leaderboards };

    bool Connect() override { return true; }
    bool reachable() const override { return true; }
    void ReportAchievement(std::string_view id, double progress) override;
    void ReportScore(std::string_view board, long long score) override;
    void ShowAchievements() override { Show(Tab::Achievements); }
    void ShowLeaderboards() override { Show(Tab::Leaderboards); }
    void ResetAchievements() override;
    void ResetBoard(std::string_view board) override;

    bool IsUnlocked(std::string_view id) const { return unlocked_.find(id) != unlocked_.end(); }
    std::size_t unlockedCount() const { return unlocked_.size(); }
    // When `id` was unlocked (Unix seconds of the engine's clock); nothing while it is locked.
    std::optional<std::int64_t> UnlockTime(std::string_view id) const;
    // The last score reported to a board (a reset makes it 0).
    long long LastScore(std::string_view board) const;
    // The board's best places, highest first, at most GameServiceStore::kPlaces.
    std::vector<BoardEntry> Places(std::string_view board) const;
    // Takes in what the file holds and writes what it lacks (the screen calls it as it opens).
    void Sync();
    int reports() const { return reports_; }

    // The tab the latest Show asked for; an open screen follows `tabRequested`.
    Tab requestedTab() const { return requestedTab_; }
    engine::Event<Tab> tabRequested;

private:
    struct Unlock {
        std::int64_t time = 0;
        bool stored = false;
    };
    struct Place {
        BoardEntry entry;
        bool stored = false;
    };

    void Show(Tab tab);
    // Follows the progress's file: opened, reopened elsewhere or gone with it.
    void Attach();
    // Writes what the file has not taken yet.
    void WritePending();
    // Places the entry on its board; false when the board already holds the value or it ranks
    // below the last place.
    bool Merge(std::string_view board, const BoardEntry& entry, bool stored);
    void Failed(std::string_view what, const std::string& error);

    std::map<std::string, Unlock, std::less<>> unlocked_;
    std::map<std::string, std::vector<Place>, std::less<>> boards_;
    std::map<std::string, long long, std::less<>> lastScores_;
    GameServiceStore store_;
    std::filesystem::path attached_;
    bool pending_ = false;
    bool warned_ = false;
    int reports_ = 0;
    std::int64_t queuedFrame_ = -1;
    Tab requestedTab_ = Tab::Achievements;
};
