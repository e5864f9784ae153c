/*
 * Exercises the fuel store on a clock moved by hand. A test writes a barrel into the progress
 * record, lets GameEnergy::Init or Reset take it up, then shifts the clock and runs frames, since
 * elapsed time is turned into fuel on a frame. The total, the saved record, the stored refill
 * clock, the countdown and the full-barrel reminder describe one state, so most tests check
 * several of them together. The record must be written before Init or Reset.
 */
#include "fuel_fixture.h"

#include "engine/ui/text.h"
#include "game/start_up_services.h"
#include "progress/fuel_readout.h"
#include "progress/fuel_tuning.h"

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace {

using std::chrono::seconds;
using GameEnergyTest = FuelTest;

TEST_F(GameEnergyTest, WithInfiniteFuelTheBarrelIsFilledAtSetUpAndStartsTakeNothing) {
    Progress::gameEnergy().energy = 20;
    // Infinite fuel is the default of a new record. Store would switch it off, so this test writes
    // the energy field directly.
    ASSERT_TRUE(Progress::gameEnergy().isInfinite);
    ASSERT_TRUE(GameEnergy::Init());
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    EXPECT_TRUE(GameEnergy::GetFuelForRace());
    EXPECT_TRUE(GameEnergy::GetFuelForEndless());
    Frames(3);
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    EXPECT_EQ(Progress::gameEnergy().energy, 50);
    EXPECT_EQ(Reminder(), nullptr);
}

TEST_F(GameEnergyTest, AStartTakesItsCostOnlyWhenTheTotalCoversIt) {
    struct Case {
        int stored;
        bool endless;
        bool taken;
        int left;
    };
    // The cost is 5 for a race and 10 for endless. A total equal to the cost is enough and leaves
    // 0; one unit less is refused and nothing is taken.
    const Case cases[] = {{50, false, true, 45}, {5, false, true, 0}, {4, false, false, 4},
                          {10, true, true, 0},   {9, true, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreCounting(c.stored);
        // Reset makes the store begin again from the record just written instead of the barrel
        // left by the previous case.
        GameEnergy::Reset();
        EXPECT_EQ(c.endless ? GameEnergy::GetFuelForEndless() : GameEnergy::GetFuelForRace(), c.taken);
        EXPECT_EQ(GameEnergy::GetEnergy(), c.left);
        EXPECT_EQ(Progress::gameEnergy().energy, c.left);
        Frames(1);
    }
}

TEST_F(GameEnergyTest, AStartFromAFullBarrelStartsTheClockAndTheReminderFiveUnitsLater) {
    // The old clock is deliberate. An hour is 20 intervals, so if counting went on from it, the
    // five units taken would come back at once; the start has to move the clock to now.
    StoreCounting(50, seconds{3600});
    GameEnergy::Init();
    Frames(10);
    ASSERT_TRUE(GameEnergy::GetFuelForRace());
    EXPECT_EQ(GameEnergy::GetEnergy(), 45);
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, fuel_clock_text::Format(clock().Now()));

    const DeliveredNotification* reminder = Reminder();
    ASSERT_NE(reminder, nullptr);
    EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 5 * kUnit);
    EXPECT_EQ(reminder->notification.channel, "channel3");
    EXPECT_EQ(reminder->notification.title, "Dustrun");
    EXPECT_EQ(reminder->notification.text, "Your fuel has refilled in Dustrun. Let's go race!");
    // The id is filed in the progress record under this name, which is how the fixture finds the
    // pending reminder again.
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), reminder->id);
}

TEST_F(GameEnergyTest, OneUnitComesPerIntervalAndTheCountdownRestartsWithIt) {
    StoreCounting(45);
    GameEnergy::Init();
    Frames(1);
    // One frame has passed, so slightly less than 180 s remain, and the fraction is cut off rather
    // than rounded up to 03:00.
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "02:59");
    clock().ShiftWallClock(seconds{90});
    Frames(1);
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "01:29");
    // GetTotalTime runs the other way from the countdown: it is the time since the last unit, here
    // 90 s plus two frames.
    EXPECT_NEAR(GameEnergy::GetTotalTime(), 90.03, 0.01);

    clock().ShiftWallClock(seconds{90});
    Frames(1);
    EXPECT_EQ(GameEnergy::GetEnergy(), 46);
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "00:00") << "on the frame of the addition";
    Frames(1);
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "02:59");
    EXPECT_EQ(GameEnergy::GetEnergy(), 46);
}

TEST_F(GameEnergyTest, TimeAwayIsCountedOnTheFirstFrameAfterARelaunch) {
    StoreCounting(10);
    GameEnergy::Init();
    Frames(1);
    // Adding 0 leaves the total at 10 while a reminder is pending. Without one here, its absence
    // after the relaunch would prove nothing.
    ASSERT_TRUE(GameEnergy::AddFuel(0) == 10 && Reminder());

    Relaunch(seconds{400});
    EXPECT_EQ(Reminder(), nullptr) << "a launch cancels the reminders of the earlier run";
    Frames(1);
    // 400 s hold two intervals of 180 s, so 10 becomes 12, and the new reminder covers the 38
    // units still missing.
    EXPECT_EQ(GameEnergy::GetEnergy(), 12) << "two whole intervals; the 40 s beyond are dropped";
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, fuel_clock_text::Format(clock().Now()));
    ASSERT_TRUE(ReminderIn().has_value());
    EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 38 * kUnit) << "counted from the return, not from before the time away";

    // A day holds 480 intervals, but only 38 units fit.
    Relaunch(seconds{86400});
    Frames(1);
    EXPECT_EQ(GameEnergy::GetEnergy(), 50) << "no more than the units missing";
    EXPECT_TRUE(GameEnergy::isEnergyFull());
    EXPECT_EQ(Reminder(), nullptr);
}

TEST_F(GameEnergyTest, FillingTheBarrelCancelsTheReminderAndFreezesTheCountdown) {
    // 170 s of the 180 are already counted, so after one frame a little under 10 s remain. The
    // hour that follows would bring 20 units, of which two fit.
    StoreCounting(48, seconds{170});
    GameEnergy::Init();
    Frames(1);
    ASSERT_TRUE(GameEnergy::AddFuel(0) == 48 && Reminder());
    const std::string countdown = GameEnergy::NextFuelTimer();
    EXPECT_EQ(countdown, "00:09");

    clock().ShiftWallClock(seconds{3600});
    Frames(1);
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    EXPECT_EQ(Reminder(), nullptr);
    // Cancelling also clears the filed id; -1 stands for none.
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), -1);
    Frames(1);
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "00:00") << "the addition frame's value, kept while full";
}

TEST_F(GameEnergyTest, FuelAddedBeyondTheMaximumIsKeptAboveIt) {
    StoreCounting(45);
    GameEnergy::Init();
    EXPECT_EQ(GameEnergy::AddFuel(20), 65);
    // The 65 units are held in two parts, 50 in the barrel proper and 15 above it.
    EXPECT_EQ(GameEnergy::instance().barrel.volume, 50);
    EXPECT_EQ(GameEnergy::instance().barrel.overVolume, 15);
    EXPECT_TRUE(GameEnergy::isEnergyFull());
    EXPECT_EQ(Reminder(), nullptr);

    // An hour passes with the barrel above its maximum, and neither a unit is added nor the
    // surplus cut.
    clock().ShiftWallClock(seconds{3600});
    Frames(2);
    EXPECT_EQ(GameEnergy::GetEnergy(), 65);
    ASSERT_TRUE(GameEnergy::GetFuelForRace());
    EXPECT_EQ(GameEnergy::GetEnergy(), 60);
    // A start draws on the surplus first: 15 becomes 10 while the barrel itself stays full.
    EXPECT_EQ(GameEnergy::instance().barrel.overVolume, 10);
    EXPECT_EQ(Progress::gameEnergy().energy, 60);

    Relaunch(seconds{0});
    EXPECT_EQ(GameEnergy::GetEnergy(), 60) << "a stored total above the maximum survives a launch";
}

TEST_F(GameEnergyTest, ASingleAddedUnitKeepsTheReminderAndOtherAmountsReplaceIt) {
    StoreCounting(50);
    GameEnergy::Init();
    ASSERT_TRUE(GameEnergy::GetFuelForRace());
    clock().ShiftWallClock(seconds{60});
    EXPECT_EQ(GameEnergy::AddFuel(1), 46);
    // The reminder set at the start still stands, 900 s less the 60 passed. Recomputed for the
    // four units now missing it would be 660 s.
    EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 5 * kUnit - 60);
    EXPECT_EQ(GameEnergy::AddFuel(2), 48);
    // Replaced this time: two units are missing, and the 60 s already counted towards the next one
    // are taken off.
    EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 2 * kUnit - 60);
    EXPECT_EQ(GameEnergy::AddFuel(-50), 0) << "a removal larger than the total stops at 0";
    // With the barrel empty, 50 units are due, still less the same 60 s.
    EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 50 * kUnit - 60);
}

// A clock that is damaged or ahead of the device's time must not grant fuel: the barrel keeps what
// it had and counting starts again now. Only an empty or too short clock counts as a first start.
TEST_F(GameEnergyTest, OnlyAnEmptyOrShortStoredClockFillsTheBarrel) {
    struct Case {
        std::string clockText;
        int total;
        bool warned;
    };
    const std::string now = fuel_clock_text::Format(engine::ManualClock::DefaultStart());
    // Each case that keeps its 10 units moves the clock on by 181 s. Five of them come before this
    // text is used, about 15 minutes, so a day is still ahead by then.
    const std::string tomorrow = fuel_clock_text::Format(engine::ManualClock::DefaultStart() + seconds{86400});
    // Length decides first: 18 characters is one short of the format and counts as a first start,
    // which fills the barrel silently. From 19 characters on, a text that cannot be read, or one
    // that lies ahead, leaves the 10 units and logs a warning.
    const Case cases[] = {
        {"", 50, false},
        {now.substr(0, 18), 50, false},
        {"2026.15.06 12:00:0x", 10, true},
        {"2026.31.02 12:00:00", 10, true},
        {"2026.06.15 12:00:00", 10, true},  // month and day the other way round
        {now + "Z", 10, true},
        {"not a date, but nineteen or more", 10, true},
        {tomorrow, 10, true},
        // Years a date cannot hold: unreadable, never a wrapped date that fills or freezes the barrel.
        {"9999.31.12 23:59:59", 10, true},
        {"2263.01.01 00:00:00", 10, true},
        {"0001.01.01 00:00:00", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockText);
        // Cleared for each case, or a warning from an earlier one would satisfy the check below.
        log_.Clear();
        Store(10, c.clockText);
        GameEnergy::Reset();
        Frames(1);
        EXPECT_EQ(GameEnergy::GetEnergy(), c.total);
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning) > 0, c.warned);
        if (c.total == 10) {
            // The unusable text has been replaced by a new stamp of full length, so the next
            // launch finds a readable clock.
            EXPECT_EQ(Progress::gameEnergy().lastAddedDate.size(), 19u);
            EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 40 * kUnit) << "the reminder follows the restarted clock";
            // One second past an interval, enough for exactly one unit.
            clock().ShiftWallClock(seconds{181});
            Frames(1);
            EXPECT_EQ(GameEnergy::GetEnergy(), 11) << "and counting goes on from now";
        } else {
            EXPECT_EQ(Progress::gameEnergy().energy, 50);
            EXPECT_EQ(Reminder(), nullptr);
        }
        Frames(1);
    }
}

TEST_F(GameEnergyTest, TurningTheDeviceClockBackWhileRunningGrantsNothing) {
    StoreCounting(40, seconds{100});
    GameEnergy::Init();
    Frames(1);
    clock().ShiftWallClock(-seconds{7 * 86400});
    Frames(1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "refill clock is ahead"));
    EXPECT_EQ(GameEnergy::GetEnergy(), 40);
    EXPECT_DOUBLE_EQ(ReminderIn().value_or(-1), 10 * kUnit);
    // A full interval is shown because counting restarts on this very frame, and the 100 s counted
    // before are lost.
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "03:00");
    clock().ShiftWallClock(seconds{7 * 86400});
    Frames(1);
    // A week is 3360 intervals, far more than the ten units missing.
    EXPECT_EQ(GameEnergy::GetEnergy(), 50) << "winding it forward again is time away like any other";
}

TEST_F(GameEnergyTest, ADeviceClockBeyondTheYearsADateHoldsGrantsNothing) {
    StoreCounting(40, seconds{100});
    GameEnergy::Init();
    Frames(1);
    const engine::DateTime real = clock().Now();
    for (engine::DateTime pinned : {engine::LatestDateTime(), engine::EarliestDateTime()}) {
        log_.Clear();
        // The device's clock is held at the bound; the test clock must not step off it.
        const double step = clock().FrameStep();
        // With a zero step, the three frames all see the same pinned time. The step is restored
        // before the clock returns to the real moment.
        clock().SetFrameStep(0);
        clock().SetNow(pinned);
        Frames(3);
        clock().SetFrameStep(step);
        EXPECT_EQ(GameEnergy::GetEnergy(), 40);
        // Three frames ran at the bound, so the warning must not repeat on each of them.
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << "said once";
        clock().SetNow(real);
        Frames(1);
        // Coming back from the earliest bound is a jump forward of centuries, yet it grants
        // nothing, unlike the week wound forward in the test above.
        EXPECT_EQ(GameEnergy::GetEnergy(), 40);
    }
}

TEST_F(GameEnergyTest, ATotalNearTheIntegerMaximumStaysThereInsteadOfWrapping) {
    // Adding 1000 exceeds the integer range from either total, so both must end exactly at the
    // maximum.
    for (int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 100}) {
        StoreCounting(stored);
        GameEnergy::Reset();
        Frames(1);
        GameEnergy::AddFuel(1000);
        EXPECT_EQ(Progress::gameEnergy().energy, std::numeric_limits<int>::max());
        // The smallest int has no positive counterpart, so code that negates the amount to take
        // would overflow; the total must still not fall below 0.
        EXPECT_GE(GameEnergy::AddFuel(std::numeric_limits<int>::min()), 0);
        EXPECT_GE(Progress::gameEnergy().energy, 0);
    }
}

TEST_F(GameEnergyTest, TheDebugReadOutShowsTotalAndCountdownWhileSwitchedOn) {
    StoreCounting(45);
    GameEnergy::Init();
    Frames(2);
    // While the switch has never been on, the overlay object does not exist at all.
    EXPECT_EQ(engine::Find("FuelReadout"), nullptr);
    GameEnergy::showEnergy = true;
    Frames(2);
    engine::GameObject* overlay = engine::Find("FuelReadout");
    ASSERT_NE(overlay, nullptr);
    const engine::Text* label = overlay->GetComponent<FuelReadout>()->label();
    EXPECT_EQ(label->text(), "fuel: 45 02:59");
    GameEnergy::showEnergy = false;
    Frames(1);
    // Switching off hides the overlay but keeps the object, so the pointer found earlier is still
    // usable here.
    EXPECT_FALSE(overlay->activeInHierarchy());
}

TEST_F(GameEnergyTest, StartUpCancelsLeftoverRemindersAndCreatesTheStore) {
    // Left pending on purpose, so that the empty list below shows the start-up cancelled
    // something.
    LocalNotifications::ScheduleLocalNotification(3, "Dustrun", "from the last run", 600, true, false);
    StartUpServices::UseServicesWhereMissing();
    StartUpServices::initNotifications();
    StartUpServices::initFuelStore();
    EXPECT_TRUE(notifications_->pending().empty());
    EXPECT_EQ(notifications_->channels().size(), 10u);
    engine::GameObject* store = engine::Find("_energy");
    ASSERT_NE(store, nullptr);
    // The scene object and the singleton must be one and the same store, not two.
    EXPECT_EQ(store->GetComponent<GameEnergy>(), &GameEnergy::instance());
}

TEST_F(GameEnergyTest, SettingsWithoutFuelRulesKeepTheBuiltInOnes) {
    PriceConfig::Energy rules;
    rules.fuelPack1 = 10;
    rules.fuelPack4Price = 900;
    // A lone eachStart is not enough to replace the built-in rules: the result is 5, not 2. Pack
    // sizes and prices are taken over regardless, with 0 where none is set.
    rules.eachStart = 2;
    GameEnergy::EnergyConfig fallback = FuelTuning(rules);
    EXPECT_EQ(fallback.maximum, 50);
    EXPECT_EQ(fallback.eachStart, 5);
    EXPECT_EQ(fallback.restoreTime, 3);
    EXPECT_EQ(fallback.values, (std::vector<int>{10, 0, 0, 0}));
    EXPECT_EQ(fallback.prices, (std::vector<int>{0, 0, 0, 900}));

    rules.maxValue = 80;
    rules.restoreTime = 2;
    rules.eachStartEndless = 7;
    GameEnergy::EnergyConfig authored = FuelTuning(rules);
    EXPECT_EQ(authored.maximum, 80);
    // The same 2 is used now that the maximum and restore time are set as well.
    EXPECT_EQ(authored.eachStart, 2);
    EXPECT_EQ(authored.eachStartEndless, 7);
    EXPECT_EQ(authored.restoreTime, 2);
}

}  // namespace
