// The fuel video's ten-minute wait under every way the device's clock can move after a watched
// video: back and forward by an hour, a day and a year, with the window open and opened again, and
// a time-zone change. The offer never opens before ten minutes of the player's time have passed
// since the video (unless the clock went back further than a day, which reads as last year's
// video), and never waits longer than ten minutes.
#include "engine/time_zone.h"
#include "windows_fixture.h"

#include <chrono>
#include <string>

namespace {

using VideoClockTest = WindowsTest;
using std::chrono::seconds;

constexpr long long kHour = 3600;
constexpr long long kDay = 24 * kHour;

struct Move {
    const char* what;
    long long shift;
    // The caption a frame after the move, with the window open all along and opened again.
    const char* caption;
    const char* reopened;
};

// After a video watched at 10:00:00.
const Move kMoves[] = {
    // Opened again, a stamp ahead of the clock by up to a day reads as a clock set back.
    {"back an hour", -kHour, "10:00", "10:00"},
    {"back a day", -kDay, "10:00", "10:00"},
    // Further back the stamp, which has no year, reads as last year's.
    {"back two days", -2 * kDay, "10:00", "VIDEO"},
    {"back a year", -365 * kDay, "10:00", "10:00"},
    {"forward five minutes", 300, "05:00", "05:00"},
    {"forward a second short of ten minutes", 599, "00:01", "00:01"},
    {"forward ten minutes", 600, "VIDEO", "VIDEO"},
    {"forward an hour", kHour, "VIDEO", "VIDEO"},
    {"forward a day", kDay, "VIDEO", "VIDEO"},
    // A move of exactly a year would read as the same moment.
    {"forward a year and an hour", 365 * kDay + kHour, "VIDEO", "VIDEO"},
};

class VideoClock : public VideoClockTest {
protected:
    // Watches the video at 10:00:00 with the window open.
    GetCoinsAndFuelView* Watch() {
        clock().SetFrameStep(0);
        SetTimeOfDay(10, 0, 0);
        Progress::game().lastVideoWatchedTimeGetFuel.clear();
        GetCoinsAndFuelView* view = OpenCoinsAndFuel();
        if (!view) return nullptr;
        // Past the guard against a double press, which counts real time.
        clock().Advance(1);
        SetTimeOfDay(10, 0, 0);
        view->_fuelBtns[GetCoinsAndFuelView::kVideoSlot]->Press();
        Frames(1);
        return view;
    }
    engine::Button* VideoSlot(GetCoinsAndFuelView& view) { return view._fuelBtns[GetCoinsAndFuelView::kVideoSlot]; }
};

TEST_F(VideoClock, WithTheWindowOpenAClockMovedBackWaitsTheWholeTenMinutesAgain) {
    for (const Move& m : kMoves) {
        GetCoinsAndFuelView* view = Watch();
        ASSERT_NE(view, nullptr) << m.what;
        const int fuel = GameEnergy::GetEnergy();
        ASSERT_FALSE(VideoSlot(*view)->interactable()) << m.what;

        clock().ShiftWallClock(seconds{m.shift});
        Frames(1);
        EXPECT_EQ(TextOf(view->videoCaption), m.caption) << m.what;
        EXPECT_EQ(VideoSlot(*view)->interactable(), std::string(m.caption) == "VIDEO") << m.what;
        VideoSlot(*view)->Press();
        EXPECT_LE(GameEnergy::GetEnergy(), fuel + GetCoinsAndFuelView::kVideoFuel) << m.what;
        view->_closeBtn->Press();
        Frames(1);
    }
}

TEST_F(VideoClock, OpenedAgainAfterTheClockMovedTheWaitIsReadFromTheStoredTime) {
    for (const Move& m : kMoves) {
        GetCoinsAndFuelView* view = Watch();
        ASSERT_NE(view, nullptr) << m.what;
        view->_closeBtn->Press();
        Frames(1);

        clock().ShiftWallClock(seconds{m.shift});
        view = OpenCoinsAndFuel();
        ASSERT_NE(view, nullptr) << m.what;
        Frames(1);
        EXPECT_EQ(TextOf(view->videoCaption), m.reopened) << m.what;
        view->_closeBtn->Press();
        Frames(1);
    }
}

TEST_F(VideoClock, ATimeZoneChangeKeepsTheWait) {
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak", "Asia/Kathmandu"}) {
        GetCoinsAndFuelView* view = Watch();
        ASSERT_NE(view, nullptr) << zone;
        TimeZone moved(zone);
        clock().ShiftWallClock(seconds{300});
        Frames(1);
        EXPECT_EQ(TextOf(view->videoCaption), "05:00") << zone;
        view->_closeBtn->Press();
        Frames(1);
        view = OpenCoinsAndFuel();
        ASSERT_NE(view, nullptr) << zone;
        Frames(1);
        EXPECT_EQ(TextOf(view->videoCaption), "05:00") << zone;
        view->_closeBtn->Press();
        Frames(1);
    }
}

}  // namespace
