// Where the player stands in the daily bonus streak at a given moment: which of the six days is
// today, and whether it may be taken. The wall clock is the player's to change: a clock that reads
// before the last take counts as no time passed, so it offers nothing and resets nothing.
#pragma once

#include "engine/core/clock.h"

namespace daily_streak {

inline constexpr long long kDaySeconds = 86'400;
// More than this since the last take and the streak starts again at day 1.
inline constexpr long long kLastSecondOfStreak = 172'799;
inline constexpr int kDays = 6;

struct State {
    // Days collected in the current streak, after any reset (5 and beyond: day 6 every day).
    int dayEnded = 0;
    // Today's slot, 0 to 5.
    int today = 0;
    bool available = false;
};

// Whole seconds from the last take to `now` (fraction dropped; negative when the clock went back),
// for any two dates, however far apart.
long long SecondsSince(engine::DateTime takeDate, engine::DateTime now);
State At(engine::DateTime takeDate, int dayEnded, engine::DateTime now);

// The progress's streak read with the engine's clock; the streak reset is not stored.
State Now();

}  // namespace daily_streak
