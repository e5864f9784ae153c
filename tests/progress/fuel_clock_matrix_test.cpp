// The fuel store under every way the device's clock can move: back and forward by an hour, a day
// and years, while the game runs and while it is closed, a time-zone change, and stored clocks far
// in the past or the future. The refill never grants beyond the maximum and never takes away fuel
// the player holds; a clock that went back grants nothing.
#include "engine/time_zone.h"
#include "fuel_fixture.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

namespace {

using std::chrono::hours;
using std::chrono::seconds;
using FuelClockTest = FuelTest;

constexpr seconds kHour = hours{1};
constexpr seconds kDay = hours{24};
constexpr seconds kYear = 365 * kDay;

struct Move {
    const char* what;
    seconds shift;
    // The total after the move, from 10 units counting for a minute.
    int total;
};

const Move kMoves[] = {
    {"back an hour", -kHour, 10},
    {"back a day", -kDay, 10},
    {"back a year", -kYear, 10},
    {"forward a minute", seconds{60}, 10},
    {"forward two minutes", seconds{120}, 11},
    {"forward an hour", kHour, 30},
    {"forward a day", kDay, 50},
    {"forward a year", kYear, 50},
    {"forward a hundred years", 100 * kYear, 50},
};

TEST_F(FuelClockTest, AClockMovedWhileRunningGrantsOnlyWholeIntervalsUpToTheMaximum) {
    for (const Move& m : kMoves) {
        StoreCounting(10, seconds{60});
        GameEnergy::Reset();
        Frames(1);
        ASSERT_EQ(GameEnergy::GetEnergy(), 10) << m.what;

        clock().ShiftWallClock(m.shift);
        Frames(1);
        EXPECT_EQ(GameEnergy::GetEnergy(), m.total) << m.what;
        EXPECT_EQ(Progress::gameEnergy().energy, m.total) << m.what << ": the record follows the barrel";
        if (m.shift < seconds{0}) {
            EXPECT_EQ(GameEnergy::NextFuelTimer(), "03:00") << m.what << ": counting starts again at the new time";
            EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 40 * kUnit) << m.what;
        }
        // Frames later at the moved time the barrel goes on as from any other moment.
        clock().ShiftWallClock(seconds{181});
        Frames(1);
        EXPECT_EQ(GameEnergy::GetEnergy(), std::min(m.total + 1, 50)) << m.what << ", then one interval";
        clock().ShiftWallClock(-m.shift);
    }
}

TEST_F(FuelClockTest, AClockMovedWhileClosedGrantsOnlyWholeIntervalsUpToTheMaximum) {
    for (const Move& m : kMoves) {
        StoreCounting(10, seconds{60});
        GameEnergy::Reset();
        Frames(1);
        Relaunch(m.shift);
        Frames(1);
        EXPECT_EQ(GameEnergy::GetEnergy(), m.total) << m.what;
        EXPECT_LE(Progress::gameEnergy().energy, 50) << m.what;
        clock().ShiftWallClock(-m.shift);
    }
}

TEST_F(FuelClockTest, FuelBoughtAboveTheMaximumSurvivesEveryClockMove) {
    for (const Move& m : kMoves) {
        StoreCounting(50);
        GameEnergy::Reset();
        Frames(1);
        ASSERT_EQ(GameEnergy::AddFuel(15), 65) << m.what;
        clock().ShiftWallClock(m.shift);
        Frames(1);
        Relaunch(seconds{0});
        Frames(1);
        EXPECT_EQ(GameEnergy::GetEnergy(), 65) << m.what << ": a full barrel neither refills nor loses";
        EXPECT_TRUE(GameEnergy::isEnergyFull()) << m.what;
        clock().ShiftWallClock(-m.shift);
    }
}

TEST_F(FuelClockTest, AClockMovedThereAndBackAgainNeverFillsBeyondTheMaximumNorTakesFuelAway) {
    StoreCounting(10, seconds{60});
    GameEnergy::Reset();
    Frames(1);
    for (int round = 0; round < 3; ++round) {
        for (const Move& m : kMoves) {
            for (const seconds shift : {m.shift, -m.shift}) {
                const int before = GameEnergy::GetEnergy();
                clock().ShiftWallClock(shift);
                Frames(1);
                EXPECT_GE(GameEnergy::GetEnergy(), before) << m.what << " in round " << round;
                EXPECT_LE(GameEnergy::GetEnergy(), 50) << m.what << " in round " << round;
            }
            // A race start, so that every move has something to refill.
            if (GameEnergy::isEnergyFull()) {
                ASSERT_TRUE(GameEnergy::GetFuelForEndless());
            }
        }
    }
}

TEST_F(FuelClockTest, ATimeZoneChangeMovesNeitherTheBarrelNorItsClock) {
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak", "Asia/Kathmandu", "UTC"}) {
        StoreCounting(10, seconds{60});
        GameEnergy::Reset();
        Frames(1);
        const std::string stored = Progress::gameEnergy().lastAddedDate;
        const std::optional<double> reminder = ReminderIn();
        {
            TimeZone moved(zone);
            Frames(3);
            EXPECT_EQ(GameEnergy::GetEnergy(), 10) << zone;
            EXPECT_EQ(Progress::gameEnergy().lastAddedDate, stored) << zone;
            Relaunch(seconds{0});
            Frames(1);
            EXPECT_EQ(GameEnergy::GetEnergy(), 10) << zone;
            EXPECT_EQ(Progress::gameEnergy().lastAddedDate, stored) << zone;
            EXPECT_EQ(ReminderIn(), reminder) << zone;
        }
    }
}

// Stored refill clocks at the ends of the years the game reads.
TEST_F(FuelClockTest, AStoredClockFarInThePastFillsToTheMaximumAndOneInTheFutureGrantsNothing) {
    struct Case {
        const char* stored;
        int total;
    };
    const Case cases[] = {
        {"1700.01.01 00:00:00", 50},
        {"1970.01.01 00:00:00", 50},
        {"2000.29.02 12:00:00", 50},
        {"2026.15.06 11:59:00", 10},
        {"2027.01.01 00:00:00", 10},
        {"2200.31.12 23:59:59", 10},
    };
    for (const Case& c : cases) {
        Store(10, c.stored);
        GameEnergy::Reset();
        Frames(2);
        EXPECT_EQ(GameEnergy::GetEnergy(), c.total) << c.stored;
        if (c.total < 50) {
            EXPECT_LE(std::chrono::abs(clock().Now() - GameEnergy::instance().lastAddedDate()), seconds{61})
                << c.stored << ": a clock ahead of the device starts again now";
        }
    }
}

}  // namespace
