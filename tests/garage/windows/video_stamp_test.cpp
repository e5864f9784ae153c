// A video offer's stored time, "dd.MM HH:mm:ss" without a year: read as the latest such moment
// not after now, across a year's end and a leap day, or as now when it is up to a day ahead (a
// clock set back); a damaged text reads as no video watched.
#include "garage/windows/video_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono;

engine::DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(VideoStamp, ReadsTheLatestYearThatPutsTheStampBeforeNowOrWithinADayAfter) {
    struct Case {
        const char* text;
        engine::DateTime now;
        std::optional<engine::DateTime> read;
    };
    const Case cases[] = {
        {"15.06 10:00:00", At(2027, 6, 15, 10, 5), At(2027, 6, 15, 10)},
        {"31.12 23:55:00", At(2027, 1, 1, 0, 1), At(2026, 12, 31, 23, 55)},
        // Up to a day later than now: a clock set back, so the video waits as if watched now.
        {"01.01 00:02:00", At(2027, 1, 1, 0, 1), At(2027, 1, 1, 0, 1)},
        {"16.06 10:00:00", At(2027, 6, 15, 10), At(2027, 6, 15, 10)},
        {"01.01 09:00:00", At(2026, 12, 31, 22), At(2026, 12, 31, 22)},
        // Later than that: last year's, long over.
        {"16.06 10:00:01", At(2027, 6, 15, 10), At(2026, 6, 16, 10, 0, 1)},
        {"01.01 09:00:00", At(2026, 12, 30, 22), At(2026, 1, 1, 9)},
        // Next year is beyond the years a date holds.
        {"15.01 10:00:00", At(2262, 1, 10), At(2261, 1, 15, 10)},
        {"29.02 12:00:00", At(2027, 3, 1), At(2024, 2, 29, 12)},
        {"29.02 12:00:00", At(2028, 2, 29, 12, 3), At(2028, 2, 29, 12)},
        {"", At(2027, 6, 15), std::nullopt},
        {"31.02 10:00:00", At(2027, 6, 15), std::nullopt},
        {"15.13 10:00:00", At(2027, 6, 15), std::nullopt},
        {"15.06 24:00:00", At(2027, 6, 15), std::nullopt},
        {"15.06 10:00", At(2027, 6, 15), std::nullopt},
        {"2027.15.06 10:00:00", At(2027, 6, 15), std::nullopt},
        {"ab.cd ef:gh:ij", At(2027, 6, 15), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(video_stamp::Parse(c.text, c.now), c.read) << '"' << c.text << '"';
}

TEST(VideoStamp, WritesDayMonthAndTimeAndCountsTheWaitDown) {
    EXPECT_EQ(video_stamp::Format(At(2027, 3, 5, 9, 7, 2) + milliseconds{800}), "05.03 09:07:02");
    const engine::DateTime watched = At(2027, 3, 5, 10);
    EXPECT_EQ(video_stamp::SecondsLeft(watched, watched + milliseconds{1}, 600), 599);
    EXPECT_EQ(video_stamp::SecondsLeft(watched, watched + seconds{599} + milliseconds{999}, 600), 0);
    EXPECT_EQ(video_stamp::SecondsLeft(watched, watched + seconds{600}, 600), std::nullopt);
    EXPECT_EQ(video_stamp::SecondsLeft(watched, watched - hours{1}, 600), 600) << "a clock set back waits no longer";
    EXPECT_EQ(video_stamp::Countdown(599), "09:59");
    EXPECT_EQ(video_stamp::Countdown(5), "00:05");
}

}  // namespace
