#include "game/flow/utilities.h"

#include "engine/animation/animation.h"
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

void Utilities::RunActor(engine::Animation* animation, bool isForward) {
    if (!animation) return;
    const std::string& own = animation->playAutomatically;
    const std::string& clip = !own.empty() ? own : animation->clips.empty() ? own : animation->clips.front().name;
    if (clip.empty()) return;
    if (isForward) animation->Play(clip);
    else animation->PlayBackward(clip);
}

void Utilities::RunActor(std::span<engine::Animation* const> animations, bool isForward) {
    for (engine::Animation* animation : animations) RunActor(animation, isForward);
}
