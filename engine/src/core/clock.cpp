#include "engine/core/clock.h"

#include <time.h>

namespace engine {

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// One second inside the representable range, so that a fraction added later cannot leave it.
sys_seconds EarliestSeconds() { return std::chrono::ceil<seconds>(DateTime::min()) + seconds{1}; }
sys_seconds LatestSeconds() { return std::chrono::floor<seconds>(DateTime::max()) - seconds{1}; }

}  // namespace

std::optional<DateTime> DateTimeFromSeconds(sys_seconds moment) {
    if (moment < EarliestSeconds() || moment > LatestSeconds()) return std::nullopt;
    return std::chrono::time_point_cast<WallClock::duration>(moment);
}

DateTime EarliestDateTime() { return std::chrono::time_point_cast<WallClock::duration>(EarliestSeconds()); }
DateTime LatestDateTime() { return std::chrono::time_point_cast<WallClock::duration>(LatestSeconds()); }

bool IsOrdinaryDateTime(DateTime moment) { return moment > EarliestDateTime() && moment < LatestDateTime(); }

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::Now() const {
    // Read the seconds ourselves: the library's own conversion to nanoseconds overflows for a
    // device clock set past 2262 or before 1678.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const sys_seconds whole{seconds{now.tv_sec}};
    if (whole < EarliestSeconds()) return EarliestDateTime();
    if (whole > LatestSeconds()) return LatestDateTime();
    return std::chrono::time_point_cast<WallClock::duration>(whole) + std::chrono::nanoseconds{now.tv_nsec};
}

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
