// The wheel's arithmetic on chosen numbers: which sector a random number picks, and the stopping turn.
#include "meta/fortune/fortune_odds.h"

#include <gtest/gtest.h>

namespace {

using fortune_odds::ChooseSector;

TEST(FortuneOdds, ARandomNumberPicksTheFirstSectorWhoseRunningShareReachesIt) {
    const std::vector<std::uint8_t> weights{10, 10, 20};
    struct Case {
        float r;
        int sector;
    };
    for (const Case c : {Case{0, 0}, Case{0.25f, 0}, Case{0.26f, 1}, Case{0.5f, 1}, Case{0.51f, 2}, Case{1, 2}})
        EXPECT_EQ(ChooseSector(weights, c.r), c.sector) << "r = " << c.r;
}

TEST(FortuneOdds, ASectorOfWeightZeroIsSkippedAndAnAllZeroTableFallsToItsEnds) {
    EXPECT_EQ(ChooseSector({0, 5, 5}, 0.01f), 1);
    EXPECT_EQ(ChooseSector({5, 0, 5}, 0.6f), 2);
    // No share is ever reached: the last sector, the first only for exactly 0.
    EXPECT_EQ(ChooseSector({0, 0, 0}, 0.3f), 2);
    EXPECT_EQ(ChooseSector({0, 0, 0}, 0), 0);
    EXPECT_EQ(ChooseSector({}, 0.5f), -1);
}

TEST(FortuneOdds, TheStopTurnBringsTheSectorsMiddleUnderThePointer) {
    // Eight sectors, the reference edge at angle 0, no jitter: five turns back, then to sector 3.
    EXPECT_FLOAT_EQ(fortune_odds::StopTurn(8, 3, 0, 0, -1800, 0), -1800 + 135 - 22.5f);
    // From any angle the wheel ends on the same place, shifted by the jitter in half-sectors.
    EXPECT_FLOAT_EQ(40 + fortune_odds::StopTurn(8, 3, 40, 10, 1800, 0.5f), 10 + 1800 + 135 - 22.5f + 11.25f);
}

TEST(FortuneOdds, APointerCrossingTheLeftOfTheWheelTurnsItTheShortWay) {
    EXPECT_FLOAT_EQ(fortune_odds::AngleStep(170, -170), 20);
    EXPECT_FLOAT_EQ(fortune_odds::AngleStep(-170, 170), -20);
    EXPECT_FLOAT_EQ(fortune_odds::AngleStep(10, 30), 20);
}

}  // namespace
