// Local calendar dates of the engine's wall clock, in the "yyyy.MM.dd" form of days played.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace progress_dates {

// Now, as local date and time counted like UTC seconds (so day arithmetic needs no zone).
std::chrono::sys_seconds LocalNow();
std::chrono::year_month_day LocalToday();
// "yyyy.MM.dd", ASCII digits whatever the locale.
std::string FormatDay(std::chrono::year_month_day day);
std::optional<std::chrono::year_month_day> ParseDay(std::string_view text);

}  // namespace progress_dates
