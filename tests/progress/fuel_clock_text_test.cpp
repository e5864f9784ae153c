/*
 * Pins the stored clock's text form, year.day.month and a time in whole seconds, by formatting and
 * parsing fixed moments. Parse gives an empty result for anything outside that form or range.
 */
#include "progress/fuel_clock_text.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

TEST(FuelClockTextTest, DayComesBeforeMonthAndTheTextReadsBack) {
    // The 750 ms are cut off, not rounded, so parsing returns the moment floored to seconds.
    const engine::DateTime date{sys_days{2024y / February / 29} + hours{7} + minutes{5} + seconds{9} + milliseconds{750}};
    EXPECT_EQ(fuel_clock_text::Format(date), "2024.29.02 07:05:09");
    EXPECT_EQ(fuel_clock_text::Parse("2024.29.02 07:05:09"), floor<seconds>(date));
}

TEST(FuelClockTextTest, YearsADateCannotHoldAreUnreadableAndTheEdgesReadBack) {
    for (const char* text : {"0001.01.01 00:00:00", "1677.21.09 00:00:00", "2262.12.04 00:00:00", "9999.31.12 23:59:59"})
        EXPECT_FALSE(fuel_clock_text::Parse(text)) << text;
    // With the day first, the second text is 1 April 2262; 12 April, in the list above, is already
    // out of range.
    for (const char* text : {"1678.01.01 00:00:00", "2262.01.04 23:59:59"}) {
        const auto parsed = fuel_clock_text::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(fuel_clock_text::Format(*parsed), text);
    }
}

TEST(FuelClockTextTest, OnlyTheExactFormOfARealMomentParses) {
    // Each text breaks one rule, such as length, a leap day in 2023, month 13, hour 24, a
    // separator, a sign or non-ASCII digits.
    for (const char* text : {"2024.29.02 07:05:0", "2024.29.02 07:05:09 ", " 2024.29.02 07:05:09", "2023.29.02 07:05:09",
                             "2024.02.13 07:05:09", "2024.29.02 24:00:00", "2024.29.02 07:60:09", "2024.29.02T07:05:09",
                             "2024/29/02 07:05:09", "2024.29.02 07:05:+9", "２０２4.29.02 07:05:09"}) {
        EXPECT_FALSE(fuel_clock_text::Parse(text)) << text;
    }
}

}  // namespace
