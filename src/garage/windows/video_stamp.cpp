#include "garage/windows/video_stamp.h"

#include "progress/fuel_clock_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace video_stamp {

using namespace std::chrono;

namespace {

// The fuel clock's form is "yyyy." followed by exactly this one.
constexpr std::size_t kYearPrefix = 5;
constexpr std::size_t kLength = 14;
// Far enough back for a 29 February across a century that skips its leap day.
constexpr int kYearsBack = 8;
// How far ahead of now a stamp reads as a clock set back rather than as last year's.
constexpr auto kClockSetBack = days{1};

}  // namespace

std::string Format(engine::DateTime when) { return fuel_clock_text::Format(when).substr(kYearPrefix); }

std::optional<engine::DateTime> Parse(std::string_view text, engine::DateTime now) {
    if (text.size() != kLength) return std::nullopt;
    const int thisYear = static_cast<int>(year_month_day{floor<days>(now)}.year());
    // From next year: a stamp of 1 January read on 31 December may be a clock set back over New Year.
    for (int y = thisYear + 1; y >= thisYear - kYearsBack; --y) {
        const std::optional<engine::DateTime> date = fuel_clock_text::Parse(fmt::format("{:04}.{}", y, text));
        if (!date) {
            // Only a 29 February is real in some years and not in others, and next year may lie
            // beyond the years a date holds.
            if (y <= thisYear && text.substr(0, 5) != "29.02") return std::nullopt;
            continue;
        }
        if (*date <= now) return date;
        // A clock set back: the video waits as if watched now, not as if a year ago.
        if (*date - now <= kClockSetBack) return now;
    }
    return std::nullopt;
}

std::optional<int> SecondsLeft(engine::DateTime watched, engine::DateTime now, int cooldownSeconds) {
    const auto left = watched + seconds{cooldownSeconds} - now;
    if (left <= left.zero()) return std::nullopt;
    // A clock set back never makes the wait longer than one cooldown.
    return static_cast<int>(std::min<seconds::rep>(duration_cast<seconds>(left).count(), cooldownSeconds));
}

std::string Countdown(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60); }

}  // namespace video_stamp
