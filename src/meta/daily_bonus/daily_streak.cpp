#include "meta/daily_bonus/daily_streak.h"

#include "engine/core/engine.h"
#include "progress/progress.h"

#include <algorithm>
#include <chrono>

namespace daily_streak {

namespace {

// Dates closer than this are subtracted to the nanosecond.
constexpr std::chrono::hours kExactSpan{24 * 365 * 100};

}  // namespace

long long SecondsSince(engine::DateTime takeDate, engine::DateTime now) {
    using namespace std::chrono;
    // Nanoseconds span only 292 years, less than two dates the store reads can lie apart: whole
    // seconds first, and the exact difference only where it fits.
    const seconds whole = floor<seconds>(now) - floor<seconds>(takeDate);
    if (abs(whole) < kExactSpan) return duration_cast<seconds>(now - takeDate).count();
    return whole.count();
}

State At(engine::DateTime takeDate, int dayEnded, engine::DateTime now) {
    const long long elapsed = SecondsSince(takeDate, now);
    State state;
    state.available = elapsed >= kDaySeconds;
    state.dayEnded = elapsed > kLastSecondOfStreak ? 0 : std::max(dayEnded, 0);
    state.today = std::min(state.dayEnded, kDays - 1);
    return state;
}

State Now() {
    const Progress::Levels& levels = Progress::levels();
    return At(levels.TakeDate, levels.dayEnded, engine::Engine::Get().clock().Now());
}

}  // namespace daily_streak
