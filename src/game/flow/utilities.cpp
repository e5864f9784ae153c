#include "game/flow/utilities.h"

#include "engine/core/engine.h"
#include "engine/core/singleton.h"

Utilities& Utilities::instance() { return engine::FindOrCreateSingleton<Utilities>("_utilities", engine::SingletonLifetime::Scene); }

engine::RoutineId Utilities::WaitForRealSeconds(float time) { return instance().StartRoutine(RealSecondsRoutine(time)); }

void Utilities::RunAfterTime(float time, std::function<void()> action) {
    StartRoutine(AfterTimeRoutine(time, std::move(action)));
}

engine::Routine Utilities::RealSecondsRoutine(float time) {
    const double start = engine::Engine::Get().time().realtimeSinceStartup;
    co_await engine::WaitUntil{[start, time] { return engine::Engine::Get().time().realtimeSinceStartup >= start + time; }};
}

engine::Routine Utilities::AfterTimeRoutine(float time, std::function<void()> action) {
    co_await engine::WaitSeconds{time};
    if (action) action();
}
