// The stored form of the fuel refill clock, "yyyy.dd.MM HH:mm:ss" (day before month), in UTC so
// that time zones and daylight saving never move the refill. ASCII digits whatever the locale.
#pragma once

#include "engine/core/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace fuel_clock_text {

// Whole seconds; the fraction is dropped.
std::string Format(engine::DateTime date);
// Exactly 19 characters of that form naming a real date and time within the years a DateTime
// holds (1678 to 2262), or nothing.
std::optional<engine::DateTime> Parse(std::string_view text);

}  // namespace fuel_clock_text
