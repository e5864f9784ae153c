// The daily bonus: a streak walked from day 1 to day 6 and beyond, the one-day and two-day
// edges, the clock moved back, a second take on the same day, the reminder, and the screen
// closing back to the one below.
#include "daily_fixture.h"

#include <string>

namespace {

// Eight openings a day apart, each building on what the previous take stored, so a failure on one
// day can carry over into the days after it.
TEST_F(DailyTest, AStreakPaysDayOneToSixThenDaySixEveryDay) {
    struct Day {
        int coins;
        // Whether the bike is owned after that day's take, not whether that day gives it. It
        // therefore stays true from day 5 on, and day 5 pays no coins.
        bool bike;
        bool daySixPanel;
    };
    const Day days[] = {{100, false, false}, {200, false, false}, {300, false, false}, {400, false, false},
                        {0, true, false},    {600, true, true},   {600, true, true},   {600, true, true}};
    Progress::premium().boughtItems = {};
    Progress::game().activeCar = 0;
    int coins = Progress::game().currency;
    for (std::size_t i = 0; i < std::size(days); ++i) {
        const Day& day = days[i];
        const std::string what = "day " + std::to_string(i + 1);
        DailyView* view = Open();
        ASSERT_NE(view, nullptr) << what;
        engine::Button* take = Offered(*view);
        ASSERT_NE(take, nullptr) << what;
        // The strip has six slots, so days 7 and 8 (i of 6 and 7) stay on slot 5, the day 6
        // button.
        const std::size_t slot = std::min<std::size_t>(i, 5);
        EXPECT_EQ(take, view->DayButOk[slot]) << what;
        EXPECT_TRUE(view->DayTodayBack[slot]->activeInHierarchy()) << what;
        EXPECT_EQ(view->Day6Panel->activeSelf(), day.daySixPanel) << what;
        EXPECT_EQ(view->Day5Panel->activeSelf(), !day.daySixPanel) << what;
        // Only days already taken are ticked: on day 3 (i = 2) the first two ticks show and the
        // rest do not.
        for (std::size_t tick = 0; tick < view->DayYesterdayOk.size(); ++tick)
            EXPECT_EQ(view->DayYesterdayOk[tick]->activeSelf(), tick < i) << what << ", tick " << tick + 1;
        EXPECT_EQ(Focused(), take) << what << ": the focus starts on the take button";

        take->Press();
        coins += day.coins;
        EXPECT_EQ(Progress::game().currency, coins) << what;
        EXPECT_EQ(Progress::premium().boughtItems[DailyView::kBikeItem], day.bike) << what;
        EXPECT_EQ(Progress::game().activeCar, day.bike ? DailyView::kBikeCar : 0) << what;
        // The stored streak is not capped the way the slot is: after the eighth take it is 8.
        EXPECT_EQ(Progress::levels().dayEnded, static_cast<int>(i) + 1) << what;
        EXPECT_EQ(Progress::levels().TakeDate, clock().Now()) << what;
        Frames(2);
        EXPECT_EQ(engine().scenes().FindLoaded(DailyView::kSceneName), nullptr) << what << ": the take closes the bonus";
        // Exactly one day is enough to open the next take and still short of the two days that
        // would restart the streak.
        PassDays(1);
    }
}

TEST_F(DailyTest, OneDayOpensTheTakeAndTwoDaysRestartTheStreak) {
    struct Case {
        // A negative value puts the last take in the future, which is how a clock moved back
        // looks: -kDay stores a take date of now plus one day.
        long long sinceTake;
        bool offered;
        int dayEnded;  // after opening, from a streak of 3
    };
    const Case cases[] = {
        {kDay - 1, false, 3},          // 23:59:59
        {kDay, true, 3},               // 24:00:00
        {2 * kDay - 1, true, 3},       // 47:59:59: the streak goes on
        {2 * kDay, true, 0},           // 48:00:00: a missed day starts again at day 1
        {30 * kDay, true, 0},
        {-kDay, false, 3},             // the clock moved back a day
        {-365 * kDay, false, 3},       // and a year
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.sinceTake) + " s since the take";
        LastTake(c.sinceTake, 3);
        DailyView* view = Open();
        ASSERT_NE(view, nullptr) << what;
        EXPECT_EQ(Offered(*view) != nullptr, c.offered) << what;
        // The come-back notice and the take button exclude each other, so exactly one of them is
        // up.
        EXPECT_EQ(view->ComeBack->activeSelf(), !c.offered) << what;
        EXPECT_EQ(Progress::levels().dayEnded, c.dayEnded) << what;
        // The number of days taken is also the zero-based index of today's slot: 3 taken marks
        // slot 3, which is day 4, and a restarted streak marks slot 0.
        EXPECT_TRUE(view->DayTodayBack[static_cast<std::size_t>(c.dayEnded)]->activeInHierarchy()) << what;
        // Money counts days from 1 while the streak counts days taken, hence the plus one. With no
        // offer the amount stays 0.
        EXPECT_EQ(view->moneyNum, c.offered ? view->Money(c.dayEnded + 1) : 0) << what;
        view->CloseBut->Press();
        Frames(2);
    }
}

TEST_F(DailyTest, AClockMovedBackGrantsNothingAndTheStreakGoesOnWhenItComesBack) {
    for (const long long back : {kDay, 365 * kDay}) {
        const std::string what = std::to_string(back / kDay) + " days back";
        // Set relative to the current clock on each pass, because the pass before leaves the clock
        // a day further on.
        LastTake(kDay, 2);
        DailyView* view = Open();
        ASSERT_NE(view, nullptr);
        Offered(*view)->Press();
        Frames(2);
        // Read after the take, so the later check shows that opening with the clock moved back
        // adds nothing to it.
        const int coins = Progress::game().currency;

        // `back` is in seconds and PassDays wants days, so the year case passes -365 here and 366
        // further down, ending one day after the take.
        PassDays(-back / kDay);
        view = Open();
        ASSERT_NE(view, nullptr) << what;
        EXPECT_EQ(Offered(*view), nullptr) << what;
        view->CloseBut->Press();
        Frames(2);
        EXPECT_EQ(Progress::game().currency, coins) << what;

        // Back to the true date, a day after the take: day 4 is there.
        PassDays(back / kDay + 1);
        view = Open();
        ASSERT_NE(view, nullptr) << what;
        EXPECT_EQ(Offered(*view), view->DayButOk[3]) << what;
        EXPECT_EQ(Progress::levels().dayEnded, 3) << what;
        view->CloseBut->Press();
        Frames(2);
    }
}

TEST_F(DailyTest, ASecondTakeOnTheSameDayPaysNothing) {
    LastTake(kDay, 0);
    DailyView* view = Open();
    ASSERT_NE(view, nullptr);
    const int coins = Progress::game().currency;
    engine::Button* take = Offered(*view);
    ASSERT_NE(take, nullptr);
    // Twice before the screen has gone, as a click and Return in one frame would.
    take->Press();
    // No frame has run since the press, so the view still exists, and this call reaches Take
    // without going through the button.
    view->Take();
    EXPECT_EQ(Progress::game().currency, coins + 100);
    Frames(2);

    // An hour short of the full day, so the bonus opens with nothing to take and the focus falls
    // on the close button.
    clock().ShiftWallClock(std::chrono::hours{23});
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Offered(*view), nullptr);
    EXPECT_EQ(Focused(), view->CloseBut);
    // Called directly because no take button is up: Take itself has to refuse, not just the hidden
    // button.
    view->Take();
    EXPECT_EQ(Progress::game().currency, coins + 100);
    EXPECT_EQ(Progress::levels().dayEnded, 1);
}

TEST_F(DailyTest, EachTakeLeavesOneReminderForADayLater) {
    for (int take = 0; take < 3; ++take) {
        // Moves the stored take back a day instead of moving the clock, so each pass has an offer
        // and the streak grows by one.
        LastTake(kDay, take);
        DailyView* view = Open();
        ASSERT_NE(view, nullptr);
        Offered(*view)->Press();
        Frames(2);
        // The count stays at one after the second and third takes, so a new reminder replaces the
        // earlier one. The assert also guards the front() calls below.
        ASSERT_EQ(reminders->pending().size(), 1u) << "take " << take + 1;
        const LocalNotification& reminder = reminders->pending().front().notification;
        EXPECT_EQ(reminder.channel, "channel1");
        EXPECT_EQ(reminder.title, "Dustrun");
        EXPECT_EQ(reminder.text, "Your daily bonus is ready. Open the game to receive the reward!");
        EXPECT_EQ(reminder.fireTime, Progress::levels().TakeDate + std::chrono::seconds{kDay});
        // The id kept in the progress must be the one the service holds, or the stored entry would
        // point at a reminder that is no longer pending.
        EXPECT_EQ(Progress::notifications().GetNotificationId("daily"), reminders->pending().front().id);
        int filed = 0;
        // Each match adds one. Several entries called daily would mean the saved list grows with
        // every take.
        for (const auto& entry : Progress::notifications().notifications) filed += entry.name == "daily";
        EXPECT_EQ(filed, 1) << "take " << take + 1;
    }
}

TEST_F(DailyTest, ClosingUnloadsTheBonusAndGivesTheFocusBack) {
    struct Case {
        const char* how;
        bool escape;
    };
    for (const Case c : {Case{"the close button", false}, Case{"Escape", true}}) {
        LastTake(kDay, 0);
        DailyView* view = Open();
        ASSERT_NE(view, nullptr) << c.how;
        // The bonus must really have taken the focus, or finding it on the lower button at the end
        // would prove nothing.
        EXPECT_NE(Focused(), below) << c.how;
        if (c.escape) {
            TapKey(engine::Key::Escape);
        } else {
            view->CloseBut->Press();
        }
        // The unloading and the return of the focus are checked only after these frames, not
        // straight after the press.
        Frames(2);
        EXPECT_EQ(engine().scenes().FindLoaded(DailyView::kSceneName), nullptr) << c.how;
        EXPECT_NE(engine().scenes().FindLoaded("Below"), nullptr) << c.how;
        EXPECT_EQ(Focused(), below) << c.how;
        EXPECT_EQ(Progress::levels().dayEnded, 0) << c.how << ": closing takes nothing";
    }
}

}  // namespace
