/*
 * Loads the start values and level curves of one vehicle and of the driver once, in the
 * constructor, and answers lookups from these copies. Vehicle and Gun turn levels into figures;
 * LevelsReached goes the other way, using Vehicle to find the levels that match given figures.
 */
#include "garage/upgrade_figures.h"

#include "progress/config.h"

#include <algorithm>
#include <string>

namespace {

// Level 2 reads curve[1]; a level past the end reads the last entry, and zero or less gives the
// start value, so the index stays in range.
float AtLevel(float start, const std::array<float, CarData::kLevels>& curve, int level) {
    if (level <= 0) return start;
    return curve[static_cast<std::size_t>(std::min(level, CarData::kLevels) - 1)];
}

}  // namespace

UpgradeFigures::UpgradeFigures(int vehicle)
    : start_(Config::Load<CarsValues::StartData>("CarStartValue_" + std::to_string(vehicle))),
      curves_(Config::Load<CarData>("CarSettings_" + std::to_string(vehicle))),
      driver_(Config::Load<PlayerValues::PlayerStartData>("PlayerStartValue")),
      guns_(Config::Load<PlayerData>("PlayerSettings")) {}

VehicleFigures UpgradeFigures::Vehicle(const Progress::CarUpgrades& levels) const {
    VehicleFigures figures;
    figures.health = AtLevel(start_._health.BaseValue, curves_.Health, levels.armorActLev);
    figures.rocketDamage = AtLevel(start_._rockets._Rocket.dmg, curves_.Launcher, levels.launcherActLev);
    figures.reload = AtLevel(start_._rockets.PauseTime, curves_.Reloader, levels.rechargerActLev);
    figures.ram = AtLevel(start_._health.RamCoefficient, curves_.Ram, levels.ramActLev);
    return figures;
}

GunFigures UpgradeFigures::Gun(int level) const {
    // Unlike the vehicle's curves, a gun level without a record is not clamped to the last one but
    // falls back to the start gun.
    if (const PlayerData::Bullet* gun = level > 0 ? guns_.GunLevel(level) : nullptr)
        return {gun->dmg, gun->number, gun->magazineCapacity, gun->delay};
    const PlayerValues::Bullets& bullets = driver_._bullets;
    return {bullets._Bullet.dmg, bullets._Bullet.number, bullets._Bullet.magazineCapacity, bullets.PauseTime};
}

Progress::CarUpgrades UpgradeFigures::LevelsReached(const VehicleFigures& other) const {
    Progress::CarUpgrades reached;
    // All four kinds are tested at the same level in one pass, and a later match overwrites an
    // earlier one: against health 110, 120, 130, a value of 125 ends at level 2.
    for (int level = 1; level <= CarData::kLevels; ++level) {
        const Progress::CarUpgrades at{level, level, level, level};
        const VehicleFigures figures = Vehicle(at);
        if (other.health >= figures.health) reached.armorActLev = level;
        if (other.rocketDamage >= figures.rocketDamage) reached.launcherActLev = level;
        // Shorter reloads are better.
        if (other.reload <= figures.reload) reached.rechargerActLev = level;
        if (other.ram >= figures.ram) reached.ramActLev = level;
    }
    return reached;
}
