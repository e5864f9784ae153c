/*
 * Feeds running totals to the achievement checks and scores to the leaderboards, then reads back
 * what was recorded. The tests share the one GameCenter instance, and its results are read from
 * whichever LocalGameService was last passed to GameService::Replace. Tests that try several
 * totals install a new service for each one, so unlocks from one total are not counted for the
 * next.
 */
#include "engine/engine_fixture.h"
#include "meta/achievements/game_center.h"
#include "services/game_service.h"
#include "services/local_game_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// The constructor body runs once the members exist, so the address it installs is already valid.
// The destructor body runs before the members are destroyed, so the pointer is cleared while the
// service is still alive.
class GameCenterTest : public EngineTest {
protected:
    GameCenterTest() { GameService::Replace(&service); }
    ~GameCenterTest() override { GameService::Replace(nullptr); }
    LocalGameService service;
    GameCenter& center = GameCenter::Instance();
};

TEST_F(GameCenterTest, FamilyUnlocksEveryTierReachedAndNoMore) {
    // The totals sit on both sides of a tier edge: 99 unlocks nothing and 100 the first tier, 999
    // still only one and 1000 the second.
    struct Case {
        long long obstacles;
        int unlocked;
    };
    for (const Case& c : {Case{99, 0}, Case{100, 1}, Case{999, 1}, Case{1000, 2}, Case{250000, 3}}) {
        // Made anew on each pass so the count starts from zero. It ends with the pass, so the next
        // pass has to install its own.
        LocalGameService fresh;
        GameService::Replace(&fresh);
        center.CheckDestroyer(c.obstacles);
        EXPECT_EQ(static_cast<int>(fresh.unlockedCount()), c.unlocked) << c.obstacles;
    }
}

// Every family, every tier: the running total one short of the threshold leaves it locked with
// only the tiers before it, the threshold itself unlocks it.
TEST_F(GameCenterTest, EachFamilysTiersUnlockAtTheirThresholdsAndNotBefore) {
    using Check = std::function<void(long long)>;
    struct Case {
        std::string_view family;
        Check check;
        // For DRIVER a step is 1000, so a threshold of 10 is tested with 9999 and 10000. The other
        // families are given the threshold itself and one less.
        long long unit;  // what the check is given per threshold step
    };
    const Case cases[] = {
        {"DESTROYER", [&](long long n) { center.CheckDestroyer(n); }, 1},
        {"JUGGERNAUT", [&](long long n) { center.CheckJuggernaut(n); }, 1},
        {"GUNNER", [&](long long n) { center.CheckGunner(n); }, 1},
        {"EXTERMINATOR", [&](long long n) { center.CheckExterminator(n); }, 1},
        {"MAGNAT", [&](long long n) { center.CheckMagnat(n); }, 1},
        {"EXPLORER", [&](long long n) { center.CheckExplorer(n); }, 1},
        {"QUARTERMASTER", [&](long long n) { center.CheckQuartermaster(n); }, 1},
        {"MECHANIC", [&](long long n) { center.CheckMechanic(n); }, 1},
        {"DRIVER", [&](long long n) { center.CheckDriver(n); }, 1000},
        {"TIMEKILLER", [&](long long n) { center.CheckTimekiller(n); }, 1},
        {"IMPREGNABLE", [&](long long n) { center.CheckImpregnable(n); }, 1},
        {"DUDE", [&](long long n) { center.CheckDude(n); }, 1},
    };
    const auto families = center.Families();
    // The loop uses the same index for both lists, so they must have equal length and the same
    // order. The name check below stops the test when a family has moved.
    ASSERT_EQ(std::size(cases), families.size());
    for (std::size_t f = 0; f < families.size(); ++f) {
        const Case& c = cases[f];
        ASSERT_EQ(c.family, families[f].name);
        const auto tiers = families[f].tiers;
        for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
            SCOPED_TRACE(std::string(c.family) + " tier " + std::to_string(tier + 1));
            for (const bool reached : {false, true}) {
                LocalGameService fresh;
                GameService::Replace(&fresh);
                // With reached false the total is one short of the threshold, with reached true it
                // is exactly the threshold.
                c.check(tiers[tier].threshold * c.unit - (reached ? 0 : 1));
                // Looks at all tiers, not just the one under test. For the second tier (index 1),
                // one short leaves only the first unlocked, and the threshold unlocks the first
                // two while later ones stay locked.
                for (std::size_t t = 0; t < tiers.size(); ++t)
                    EXPECT_EQ(fresh.IsUnlocked(tiers[t].id), t < tier || (reached && t == tier)) << "tier " << t + 1;
            }
        }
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

// A set keeps one copy of equal ids, so an id used twice, even in two different families, brings
// the size below 30.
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
    // Shows that a distance really reaches the service, so the zero read after the reset is a
    // change and not a leftover start value.
    EXPECT_EQ(service.LastScore(GameCenter::LEADERBOARD_DISTANCE_ID), 1200);
    center.ResetAllLeaderboards();
    EXPECT_EQ(service.LastScore(GameCenter::LEADERBOARD_HIGHSCORES_ID), 0);
    EXPECT_EQ(service.LastScore(GameCenter::LEADERBOARD_DISTANCE_ID), 0);
}

}  // namespace
