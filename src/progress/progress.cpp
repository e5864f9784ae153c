#include "progress/progress.h"

#include "engine/core/log.h"

#include <algorithm>

Progress::CarUpgrades& Progress::GetCar(int i) {
    auto& all = cars();
    if (i < 0 || static_cast<std::size_t>(i) >= all.size()) {
        // A stored vehicle number beyond the array must not crash the garage or the race.
        engine::Log::Warning("Progress: no upgrades for vehicle {}; vehicle 0 is used", i);
        return all.front();
    }
    return all[static_cast<std::size_t>(i)];
}

void Progress::CheckLoaded() {
    // A vehicle number outside the five would start a race with no car in it, which never ends.
    const int cars = static_cast<int>(p_cars.size());
    if (p_game.activeCar < 0 || p_game.activeCar >= std::min(cars, kVehicleCount)) {
        engine::Log::Warning("Progress: the stored activeCar {} is outside 0 to {}; vehicle 0 is used", p_game.activeCar,
                             kVehicleCount - 1);
        p_game.activeCar = 0;
    }
    if (p_gameEnergy.energy < 0) {
        engine::Log::Warning("Progress: the stored fuel total {} is below 0; it is 0", p_gameEnergy.energy);
        p_gameEnergy.energy = 0;
    }
}

void Progress::Reset() {
    engine::Preferences().DeleteAll();
    engine::Preferences().Flush();
    ClearAllFields();
}
