/*
 * Gives routines their frame memory, their wait records and their ownership. Each await_transform
 * writes what to wait for into the promise and suspends; the scheduler reads that record to decide
 * when to resume. Frames come from a shelf of reusable blocks, and a Routine destroys the frame it
 * still holds.
 */
#include "engine/core/routine.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routines.h"

#include <cstddef>
#include <exception>
#include <new>

namespace engine {
namespace {

// Free routine frames by size, in steps of 64 bytes up to 2 KiB; bigger ones come from the heap
// each time. Routines run on the main thread only.
class FrameShelf {
public:
    void* Take(std::size_t size) {
        // A frame of 100 bytes falls in class 1, whose blocks are 128 bytes; from 2049 bytes on
        // the class is out of range.
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        Shelf& shelf = shelves_[c];
        if (shelf.count > 0) return shelf.frames[--shelf.count];
        // Allocates the full class size, not the requested one, so that any later frame of the
        // class fits the block.
        return ::operator new((c + 1) * kStep);
    }
    // The size must be the one given to Take, or the block lands in the wrong class. Each class
    // keeps at most 64 free blocks; the rest go back to the heap.
    void Give(void* frame, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        if (c < kClasses && shelves_[c].count < kKeptPerClass) {
            shelves_[c].frames[shelves_[c].count++] = frame;
            return;
        }
        ::operator delete(frame);
    }

private:
    static constexpr std::size_t kStep = 64, kClasses = 32, kKeptPerClass = 64;
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }
    struct Shelf {
        void* frames[kKeptPerClass];
        std::size_t count = 0;
    };
    Shelf shelves_[kClasses];
};

// Never destroyed: a routine held by a static may end after every other static has gone.
FrameShelf& Frames() {
    static FrameShelf* shelf = new FrameShelf;
    return *shelf;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Frames().Give(frame, size); }

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to get at its type and message. The exception ends here, and the coroutine
        // goes on to its final suspend point.
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitFrames w) {
    // Clears what the previous wait left behind, such as a predicate and whatever it captured.
    wait = {};
    wait.kind = WaitKind::Frames;
    // Between frames the frame count already names the coming frame.
    Engine& engine = Engine::Get();
    // One frame awaited during frame 10 gives 11. Awaited between frames, when the count already
    // reads 11, it gives 11 + 1 - 1, again 11. Counts below 1 are taken as 1.
    wait.frame = engine.time().frameCount + (w.frames < 1 ? 1 : w.frames) - (engine.inFrame() ? 0 : 1);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = {};
    wait.kind = WaitKind::Seconds;
    // The deadline is fixed when the wait begins.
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
    // The child shares the host and runs at once up to its first wait. Even if it finishes there,
    // the parent stays suspended until a StepFrame reaches it.
    wait.routine = scheduler->Start(host, std::move(child));
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far goes first, and the source is emptied, so that each frame has one
        // owner.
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
