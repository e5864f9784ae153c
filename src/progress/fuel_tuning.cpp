#include "progress/fuel_tuning.h"

#include "engine/core/log.h"

GameEnergy::EnergyConfig FuelTuning(const PriceConfig::Energy& rules) {
    GameEnergy::EnergyConfig config;
    if (rules.maxValue > 0 && rules.restoreTime > 0) {
        config.eachStart = rules.eachStart;
        config.eachStartEndless = rules.eachStartEndless;
        config.maximum = rules.maxValue;
        config.restoreTime = rules.restoreTime;
    } else {
        engine::Log::Warning("fuel store: the price settings hold no barrel maximum or restore time; "
                             "the built-in fuel rules are used");
    }
    config.values = {rules.fuelPack1, rules.fuelPack2, rules.fuelPack3, rules.fuelPack4};
    config.prices = {rules.fuelPack1Price, rules.fuelPack2Price, rules.fuelPack3Price, rules.fuelPack4Price};
    return config;
}

GameEnergy::EnergyConfig LoadFuelTuning() { return FuelTuning(PriceConfig::instance().energy); }
