#include "game/utilities.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

Utilities& Utilities::instance() {
    if (Utilities* existing = s_instance.Get()) return *existing;
    Utilities* created = engine::GameObject::Create("_utilities")->AddComponent<Utilities>();
    s_instance = created;
    return *created;
}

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
