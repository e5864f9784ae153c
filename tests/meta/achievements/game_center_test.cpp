#include "engine/engine_fixture.h"
#include "meta/achievements/game_center.h"
#include "services/game_service.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class GameCenterTest : public EngineTest {
protected:
    GameCenterTest() { GameService::Replace(&service); }
    ~GameCenterTest() override { GameService::Replace(nullptr); }
    LocalGameService service;
    GameCenter& center = GameCenter::Instance();
};

TEST_F(GameCenterTest, FamilyUnlocksEveryTierReachedAndNoMore) {
    struct Case {
        long long obstacles;
        int unlocked;
    };
    for (const Case& c : {Case{99, 0}, Case{100, 1}, Case{999, 1}, Case{1000, 2}, Case{250000, 3}}) {
        LocalGameService fresh;
        GameService::Replace(&fresh);
        center.CheckDestroyer(c.obstacles);
        EXPECT_EQ(static_cast<int>(fresh.unlockedCount()), c.unlocked) << c.obstacles;
    }
}

TEST_F(GameCenterTest, DriverCountsWholeThousandsAndSingleTierFamiliesUnlockAtTheirThreshold) {
    center.CheckDriver(9999);
    EXPECT_FALSE(service.IsUnlocked("ach_driver_1"));
    center.CheckDriver(10000);
    EXPECT_TRUE(service.IsUnlocked("ach_driver_1"));
    EXPECT_FALSE(service.IsUnlocked("ach_driver_2"));
    center.CheckImpregnable(14);
    EXPECT_FALSE(service.IsUnlocked("ach_impregnable"));
    center.CheckImpregnable(15);
    EXPECT_TRUE(service.IsUnlocked("ach_impregnable"));
}

TEST_F(GameCenterTest, TableHasThirtyDistinctAchievements) {
    std::set<std::string_view> ids;
    auto add = [&](auto& family) {
        for (auto& a : family) ids.insert(a.id);
    };
    add(center.DESTROYER), add(center.JUGGERNAUT), add(center.GUNNER), add(center.EXTERMINATOR), add(center.MAGNAT);
    add(center.EXPLORER), add(center.QUARTERMASTER), add(center.MECHANIC), add(center.DRIVER), add(center.TIMEKILLER);
    add(center.IMPREGNABLE), add(center.DUDE);
    EXPECT_EQ(ids.size(), 30u);
}

TEST_F(GameCenterTest, ResetReportsZeroToBothBoards) {
    center.SubmitScore(500);
    center.SubmitDistance(1200);
    EXPECT_EQ(service.LastScore(GameCenter::LEADERBOARD_DISTANCE_ID), 1200);
    center.ResetAllLeaderboards();
    EXPECT_EQ(service.LastScore(GameCenter::LEADERBOARD_HIGHSCORES_ID), 0);
    EXPECT_EQ(service.LastScore(GameCenter::LEADERBOARD_DISTANCE_ID), 0);
}

}  // namespace
