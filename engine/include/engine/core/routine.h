// Timed behaviour written as C++20 coroutines, hosted by a component and stepped once per frame:
//   co_await WaitFrames{1}; co_await WaitSeconds{0.5f}; co_await WaitRealSeconds{1};
//   co_await WaitUntil{[&] { return ready; }}; co_await WaitEndOfFrame{};
//   co_await OtherRoutine();   // runs it on the same host and waits for its end
//   co_await someRunningId;    // waits for a routine started elsewhere
// A routine stops when its host becomes inactive or is destroyed.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Component;
class Routines;

struct WaitFrames { int frames = 1; };
struct WaitSeconds { float seconds = 0; };       // game time: halts while the time scale is 0
struct WaitRealSeconds { float seconds = 0; };   // real time: goes on during a pause
struct WaitUntil { std::function<bool()> predicate; };
struct WaitEndOfFrame {};

struct RoutineId {
    std::uint64_t value = 0;
    constexpr bool operator==(const RoutineId&) const = default;
    explicit operator bool() const { return value != 0; }
};

enum class WaitKind { None, Frames, Seconds, RealSeconds, Until, EndOfFrame, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    std::int64_t frame = 0;
    double until = 0;
    std::function<bool()> predicate;
    RoutineId routine;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routines* scheduler = nullptr;
        Component* host = nullptr;

        // Frames of ended routines are kept for the next ones, so that starting a routine
        // allocates nothing once the game has run a while.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitFrames w);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitEndOfFrame);
        std::suspend_always await_transform(RoutineId id);
        std::suspend_always await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
