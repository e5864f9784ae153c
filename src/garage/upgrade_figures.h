// The numbers the upgrade levels give in a race, read from the data files the race reads:
// "CarStartValue_<n>" and "CarSettings_<n>" for a vehicle, "PlayerStartValue" and "PlayerSettings"
// for the driver's gun. Level 0 is the start value; level n reads entry n - 1 of the curves.
#pragma once

#include "progress/car_data.h"
#include "progress/cars_values.h"
#include "progress/player_data.h"
#include "progress/player_values.h"
#include "progress/progress.h"

struct VehicleFigures {
    float health = 0;
    float rocketDamage = 0;
    // Seconds between rockets.
    float reload = 0;
    // Percentage of incoming damage the ram takes away.
    float ram = 0;
};

struct GunFigures {
    float damage = 0;
    // Bullets per shot.
    float bullets = 0;
    float magazine = 0;
    // Seconds between shots.
    float delay = 0;
};

class UpgradeFigures {
public:
    // Reads the files of vehicle `vehicle` and the driver's.
    explicit UpgradeFigures(int vehicle);

    VehicleFigures Vehicle(const Progress::CarUpgrades& levels) const;
    // 0 the start gun, 1 to 6 the gun records (6 the super gun); a level the file lacks keeps the
    // start gun, as the driver does.
    GunFigures Gun(int level) const;
    bool HasGunRecord(int level) const { return guns_.GunLevel(level) != nullptr; }
    // Kind by kind, the highest level of these curves that `other` comes up to (0 to 5): how a
    // premium vehicle's fixed figures compare with the upgrades of this one.
    Progress::CarUpgrades LevelsReached(const VehicleFigures& other) const;

private:
    CarsValues::StartData start_;
    CarData curves_;
    PlayerValues::PlayerStartData driver_;
    PlayerData guns_;
};
