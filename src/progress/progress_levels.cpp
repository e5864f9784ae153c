#include "progress/progress.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "progress/progress_dates.h"
#include "progress/progress_outlets.h"

namespace {

// Campaign numbers come from stored bytes; one out of range falls back to the nearest entry.
template <typename Array>
auto& Entry(Array& entries, int i, const char* what) {
    const int last = static_cast<int>(entries.size()) - 1;
    if (i < 0 || i > last) {
        engine::Log::Warning("Progress: no {} {}; {} {} is used", what, i, what, i < 0 ? 0 : last);
        i = i < 0 ? 0 : last;
    }
    auto& entry = entries[static_cast<std::size_t>(i)];
    if (!entry) entry.emplace();
    return *entry;
}

}  // namespace

namespace progress_records {

LevelInfo& PackInfo::Level() { return Level(Progress::levels().active_level); }

LevelInfo& PackInfo::Level(int i) { return Entry(_level, i, "level"); }

PackInfo& Levels::Pack() { return Pack(active_pack); }

PackInfo& Levels::Pack(int p) { return Entry(_pack, p, "pack"); }

std::uint8_t Levels::GetLastAvailablePack() {
    for (int p = 2; p <= 4; ++p)
        if (!Pack(p).isOpen) return static_cast<std::uint8_t>(p - 1);
    return 4;
}

std::uint8_t Levels::GetLastAvailableLevelInPack(int pack) {
    for (int l = 2; l <= 9; ++l)
        if (!Pack(pack).Level(l).isOpen) return static_cast<std::uint8_t>(l - 1);
    return 9;
}

void Levels::SetActiveLastAvailable(std::uint8_t& pack, std::uint8_t& level) {
    pack = GetLastAvailablePack();
    level = GetLastAvailableLevelInPack(pack);
}

void Levels::SendRetention() {
    for (const Retention& r : retention)
        if (r.isToday()) return;
    Retention today;
    today.SetToday();
    retention.push_back(today);

    // Whole days from midnight of the first day to now, as a time span counts them.
    int day = 1;
    for (const Retention& r : retention) {
        if (auto first = r.getDate()) {
            const auto elapsed = progress_dates::LocalNow() - std::chrono::sys_days{*first};
            day = static_cast<int>(std::chrono::duration_cast<std::chrono::days>(elapsed).count()) + 1;
            break;
        }
    }
    if (ProgressOutlets* outlets = ProgressOutlets::current()) {
        outlets->LogRetention(day);
        outlets->LogRollingRetention(static_cast<int>(retention.size()));
    }
}

DateTime Levels::DefaultTakeDate() {
    using namespace std::chrono;
    const auto todayUtc = floor<days>(engine::Engine::Get().clock().Now());
    return time_point_cast<engine::WallClock::duration>(todayUtc - days{10});
}

void Levels::Retention::SetToday() { day = progress_dates::FormatDay(progress_dates::LocalToday()); }

std::optional<std::chrono::year_month_day> Levels::Retention::getDate() const {
    return progress_dates::ParseDay(day);
}

bool Levels::Retention::isToday() const {
    const auto date = getDate();
    return date && *date == progress_dates::LocalToday();
}

}  // namespace progress_records
