#include "engine/core/clock.h"

namespace engine {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::Now() const { return WallClock::now(); }

ManualClock::ManualClock(double frameStep, DateTime start) : frameStep_(frameStep), start_(start) {}

DateTime ManualClock::Now() const {
    return start_ + wallOffset_ + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(real_));
}

void ManualClock::SetNow(DateTime now) {
    start_ = now - std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(real_));
    wallOffset_ = std::chrono::seconds{0};
}

DateTime ManualClock::DefaultStart() {
    // 2026-06-15 12:00:00 UTC: a fixed, ordinary day for replays and tests.
    return DateTime{std::chrono::seconds{1781524800}};
}

}  // namespace engine
