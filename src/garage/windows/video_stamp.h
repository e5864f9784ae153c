// When a rewarded video offer (the fuel video, the free candy) was last watched, kept as
// "dd.MM HH:mm:ss" (UTC, like the fuel clock). The text has no year: it is read as the latest such
// moment not after now, so a video watched on 31 December still counts down on 1 January, and a
// 29 February waits for a leap year. A moment up to a day ahead of now is a clock set back, and
// reads as now: the whole wait starts again rather than the video being offered at once.
#pragma once

#include "engine/core/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace video_stamp {

std::string Format(engine::DateTime when);
// Nothing for an empty or damaged text (that counts as no video watched).
std::optional<engine::DateTime> Parse(std::string_view text, engine::DateTime now);
// Whole seconds until the next video, truncated (09:59 a moment after watching a 600-second
// offer) and never more than the cooldown; nothing from the moment it may be watched again.
std::optional<int> SecondsLeft(engine::DateTime watched, engine::DateTime now, int cooldownSeconds);
// "mm:ss".
std::string Countdown(int seconds);

}  // namespace video_stamp
