#include "engine/core/routine.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routines.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitFrames w) {
    wait = {};
    wait.kind = WaitKind::Frames;
    // Between frames the frame count already names the coming frame.
    Engine& engine = Engine::Get();
    wait.frame = engine.time().frameCount + (w.frames < 1 ? 1 : w.frames) - (engine.inFrame() ? 0 : 1);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = {};
    wait.kind = WaitKind::Seconds;
    wait.until = Engine::Get().time().time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = {};
    wait.kind = WaitKind::RealSeconds;
    wait.until = Engine::Get().time().realtimeSinceStartup + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = {};
    wait.kind = WaitKind::Until;
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitEndOfFrame) {
    wait = {};
    wait.kind = WaitKind::EndOfFrame;
    wait.frame = Engine::Get().time().frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineId id) {
    wait = {};
    wait.kind = WaitKind::Routine;
    wait.routine = id;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
    wait = {};
    wait.kind = WaitKind::Routine;
    wait.routine = scheduler->Start(host, std::move(child));
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
