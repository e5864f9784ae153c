// The fuel store's tuning, taken from the fuel rules of the price settings.
#pragma once

#include "progress/game_energy.h"
#include "progress/price_config.h"

// Settings without a usable barrel maximum and restore time (missing or unfinished settings)
// keep the built-in maximum, start costs and restore time; the packs are always taken.
GameEnergy::EnergyConfig FuelTuning(const PriceConfig::Energy& rules);
// From PriceConfig::instance().
GameEnergy::EnergyConfig LoadFuelTuning();
