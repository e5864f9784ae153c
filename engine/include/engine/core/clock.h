// Where the game's time comes from: real (monotonic) seconds and the wall-clock "now".
// Windowed runs read the system; headless runs and tests drive a manual clock.
#pragma once

#include <chrono>
#include <optional>

namespace engine {

using WallClock = std::chrono::system_clock;
using DateTime = WallClock::time_point;

// DateTime counts nanoseconds in 64 bits, so it holds about 1678-09 to 2262-04 and nothing more.
// A moment given in whole seconds, or nothing when it lies outside (or within a second of) that range.
std::optional<DateTime> DateTimeFromSeconds(std::chrono::sys_seconds moment);
// The earliest and latest moments DateTimeFromSeconds accepts; a device clock beyond them reads as the nearer one.
DateTime EarliestDateTime();
DateTime LatestDateTime();
// Inside that range and not at its ends: a real reading, not a clock pinned at a bound.
bool IsOrdinaryDateTime(DateTime moment);

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since the clock was made.
    virtual double RealTime() const = 0;
    // The wall-clock date and time (fuel refill, daily bonus, days played).
    virtual DateTime Now() const = 0;
    // Called by the engine at the start of every frame.
    virtual void BeginFrame() {}
};

class SystemClock : public Clock {
public:
    SystemClock();
    double RealTime() const override;
    DateTime Now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that only moves when told to; with a frame step it advances by that much every frame.
class ManualClock : public Clock {
public:
    explicit ManualClock(double frameStep = 0.0, DateTime start = DefaultStart());

    double RealTime() const override { return real_; }
    DateTime Now() const override;
    void BeginFrame() override { real_ += frameStep_; }

    void Advance(double seconds) { real_ += seconds; }
    // Moves the wall clock alone, as when the player changes the device's date.
    void ShiftWallClock(std::chrono::seconds delta) { wallOffset_ += delta; }
    void SetNow(DateTime now);
    void SetFrameStep(double seconds) { frameStep_ = seconds; }
    double FrameStep() const { return frameStep_; }

    static DateTime DefaultStart();

private:
    double frameStep_;
    double real_ = 0.0;
    DateTime start_;
    std::chrono::seconds wallOffset_{0};
};

}  // namespace engine
