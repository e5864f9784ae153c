#include "progress/progress.h"

#include "engine/core/log.h"

Progress::CarUpgrades& Progress::GetCar(int i) {
    auto& all = cars();
    if (i < 0 || static_cast<std::size_t>(i) >= all.size()) {
        // A stored vehicle number beyond the array must not crash the garage or the race.
        engine::Log::Warning("Progress: no upgrades for vehicle {}; vehicle 0 is used", i);
        return all.front();
    }
    return all[static_cast<std::size_t>(i)];
}

void Progress::Reset() {
    engine::Preferences().DeleteAll();
    engine::Preferences().Flush();
    ClearAllFields();
}
