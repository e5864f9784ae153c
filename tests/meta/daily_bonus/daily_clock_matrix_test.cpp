// The daily bonus under every way the device's clock can move after a take: back and forward by
// an hour, a day and a year, a time-zone change, and winding it forward and back again. A take is
// offered only a whole day after the last one, at most once per day the player waited, and a
// clock that went back neither pays nor breaks the streak.
#include "daily_fixture.h"
#include "engine/time_zone.h"
#include "menu/menu_model.h"

#include <chrono>
#include <string>

namespace {

using DailyClockTest = DailyTest;

TEST_F(DailyClockTest, AfterATakeOnlyAWholeDayOffersTheNextAndTwoRestartTheStreak) {
    struct Move {
        const char* what;
        long long shift;
        bool offered;
        int dayEnded;
    };
    constexpr long long kHour = 3600;
    const Move moves[] = {
        {"back an hour", -kHour, false, 3},
        {"back a day", -kDay, false, 3},
        {"back a year", -365 * kDay, false, 3},
        {"forward an hour", kHour, false, 3},
        {"forward a second short of a day", kDay - 1, false, 3},
        {"forward a day", kDay, true, 3},
        {"forward a second short of two days", 2 * kDay - 1, true, 3},
        {"forward two days", 2 * kDay, true, 0},
        {"forward a year", 365 * kDay, true, 0},
    };
    for (const Move& m : moves) {
        LastTake(kDay, 2);
        DailyView* view = Open();
        ASSERT_NE(view, nullptr) << m.what;
        Offered(*view)->Press();
        Frames(2);
        const int coins = Progress::game().currency;

        clock().ShiftWallClock(std::chrono::seconds{m.shift});
        view = Open();
        ASSERT_NE(view, nullptr) << m.what;
        EXPECT_EQ(Offered(*view) != nullptr, m.offered) << m.what;
        EXPECT_EQ(Progress::levels().dayEnded, m.dayEnded) << m.what;
        EXPECT_EQ(Progress::game().currency, coins) << m.what << ": opening pays nothing";
        view->CloseBut->Press();
        Frames(2);
        clock().ShiftWallClock(std::chrono::seconds{-m.shift});
    }
}

TEST_F(DailyClockTest, WindingTheClockForwardAndBackPaysOnceNotOncePerWind) {
    LastTake(kDay, 0);
    const int coins = Progress::game().currency;
    for (int wind = 0; wind < 5; ++wind) {
        for (const long long days : {1, -1}) {
            DailyView* view = Open();
            ASSERT_NE(view, nullptr) << "wind " << wind;
            if (engine::Button* take = Offered(*view))
                take->Press();
            else
                view->CloseBut->Press();
            Frames(2);
            PassDays(days);
        }
    }
    // Day 1 at the true time, day 2 a day ahead; back at the true time that take lies in the future.
    EXPECT_EQ(Progress::game().currency, coins + 100 + 200);
    EXPECT_EQ(Progress::levels().dayEnded, 2);
}

// Last takes at the ends of the years the store reads, further from now than nanoseconds reach.
TEST_F(DailyClockTest, ALastTakeCenturiesAwayOffersDayOneOrWaitsAsForAnyFutureTake) {
    using namespace std::chrono;
    struct Case {
        const char* what;
        engine::DateTime take;
        bool offered;
        int dayEnded;
    };
    const Case cases[] = {
        {"1700", sys_days{year{1700} / 1 / 1}, true, 0},
        {"1970", sys_days{year{1970} / 1 / 1}, true, 0},
        {"2200", sys_days{year{2200} / 12 / 31}, false, 3},
        {"2262", sys_days{year{2262} / 1 / 1}, false, 3},
    };
    for (const Case& c : cases) {
        Progress::levels().TakeDate = c.take;
        Progress::levels().dayEnded = 3;
        EXPECT_EQ(MenuModel::IsDailyBonusDue(clock().Now(), c.take), c.offered) << c.what << ": the menu opens the bonus";
        DailyView* view = Open();
        ASSERT_NE(view, nullptr) << c.what;
        EXPECT_EQ(Offered(*view) != nullptr, c.offered) << c.what;
        EXPECT_EQ(Progress::levels().dayEnded, c.dayEnded) << c.what;
        view->CloseBut->Press();
        Frames(2);
    }
}

TEST_F(DailyClockTest, ATimeZoneChangeNeitherOffersEarlyNorBreaksTheStreak) {
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak", "Asia/Kathmandu"}) {
        TimeZone moved(zone);
        LastTake(kDay - 60, 3);
        DailyView* view = Open();
        ASSERT_NE(view, nullptr) << zone;
        EXPECT_EQ(Offered(*view), nullptr) << zone;
        view->CloseBut->Press();
        Frames(2);
        LastTake(2 * kDay - 60, 3);
        view = Open();
        ASSERT_NE(view, nullptr) << zone;
        EXPECT_EQ(Offered(*view), view->DayButOk[3]) << zone;
        EXPECT_EQ(Progress::levels().dayEnded, 3) << zone;
        view->CloseBut->Press();
        Frames(2);
    }
}

}  // namespace
