#include "engine/engine_fixture.h"
#include "engine/prefs/preferences.h"
#include "services/local_game_service.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A local service on a data folder of its own, reopened as a new run would.
class LocalGameServiceTest : public EngineTest {
protected:
    LocalGameServiceTest() : dir_(fs::temp_directory_path() / ("dustrun_game_service_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        EXPECT_TRUE(engine::OpenPreferences(dir_));
        service_ = std::make_unique<LocalGameService>();
    }
    ~LocalGameServiceTest() override {
        service_.reset();
        engine::ClosePreferences();
        fs::remove_all(dir_);
    }

    void Restart() {
        service_.reset();
        engine::ClosePreferences();
        ASSERT_TRUE(engine::OpenPreferences(dir_));
        service_ = std::make_unique<LocalGameService>();
        service_->Sync();
    }

    std::int64_t Now() const {
        return std::chrono::duration_cast<std::chrono::seconds>(clock_->Now().time_since_epoch()).count();
    }

    fs::path dir_;
    std::unique_ptr<LocalGameService> service_;
};

TEST_F(LocalGameServiceTest, UnlocksWithTheirTimeAndTheBestTenPlacesSurviveARestart) {
    const std::int64_t first = Now();
    service_->ReportAchievement("ach_gunner_1", 100);
    service_->ReportAchievement("ach_gunner_2", 40);  // progress below 100 unlocks nothing
    clock_->ShiftWallClock(std::chrono::hours(24));
    service_->ReportAchievement("ach_gunner_1", 100);  // a repeat keeps the first time
    for (long long score = 100; score <= 1200; score += 100) service_->ReportScore("board_highscores", score);
    service_->ReportScore("board_highscores", 1200);  // a repeat takes no second place
    service_->ReportScore("board_distance", 0);        // nothing reached is no place
    service_->ReportScore("board_distance", 640);

    Restart();
    EXPECT_TRUE(service_->IsUnlocked("ach_gunner_1"));
    EXPECT_FALSE(service_->IsUnlocked("ach_gunner_2"));
    EXPECT_EQ(service_->UnlockTime("ach_gunner_1"), first);
    const std::vector<BoardEntry> scores = service_->Places("board_highscores");
    ASSERT_EQ(scores.size(), 10u);
    EXPECT_EQ(scores.front().value, 1200);
    EXPECT_EQ(scores.back().value, 300);
    EXPECT_EQ(scores.front().time, Now());
    const std::vector<BoardEntry> distances = service_->Places("board_distance");
    ASSERT_EQ(distances.size(), 1u);
    EXPECT_EQ(distances[0].value, 640);

    service_->ResetAchievements();
    service_->ResetBoard("board_distance");
    Restart();
    EXPECT_EQ(service_->unlockedCount(), 0u);
    EXPECT_TRUE(service_->Places("board_distance").empty());
    EXPECT_EQ(service_->Places("board_highscores").size(), 10u);
}

TEST_F(LocalGameServiceTest, AWriteTheFileRefusesIsWarnedOnceAndMadeAgainAtTheNextCheck) {
    service_->ReportAchievement("ach_mechanic_1", 100);
    // Another program holds the file's write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(engine::Preferences().filePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    service_->ReportAchievement("ach_mechanic_2", 100);
    service_->ReportScore("board_highscores", 500);
    service_->ReportAchievement("ach_mechanic_2", 100);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "ach_mechanic_2"));
    // The game goes on with what it was told.
    EXPECT_TRUE(service_->IsUnlocked("ach_mechanic_2"));

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    service_->ReportAchievement("ach_mechanic_1", 100);  // the next check
    Restart();
    EXPECT_TRUE(service_->IsUnlocked("ach_mechanic_1"));
    EXPECT_TRUE(service_->IsUnlocked("ach_mechanic_2"));
    ASSERT_EQ(service_->Places("board_highscores").size(), 1u);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
