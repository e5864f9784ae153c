#include "meta/daily_bonus/daily_streak.h"

#include "engine/core/engine.h"
#include "progress/progress.h"

#include <algorithm>
#include <chrono>

namespace daily_streak {

long long SecondsSince(engine::DateTime takeDate, engine::DateTime now) {
    return std::chrono::duration_cast<std::chrono::seconds>(now - takeDate).count();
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
