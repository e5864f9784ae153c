// The upgrades area's words in the current language: each upgrade's name and one-line
// description, what its next level gives, and a premium vehicle's fixed figure.
#pragma once

#include "garage/upgrade_figures.h"
#include "garage/upgrades_model.h"

#include <string>

struct UpgradeWords {
    const char* nameKey;
    const char* infoKey;
};

UpgradeWords WordsOf(UpgradesModel::UpgType type);

// "120", "1.8", "0.15": whole numbers without a point, others with at most two decimals.
std::string FigureText(float value);

// The detail panel of `type` at its current level in `car` / `gunLevel`: the next level's number
// and, one figure a line, what changes; at the top "MAXIMUM" and the figures as they are.
std::string NextLevelText(UpgradesModel::UpgType type, const UpgradeFigures& figures, const Progress::CarUpgrades& car,
                          int gunLevel);

// A premium vehicle's figure of `type` in words ("Health 160"); `gunLevel` is the gun it carries.
std::string FixedFigureText(UpgradesModel::UpgType type, const VehicleFigures& vehicle, const GunFigures& gun,
                            int gunLevel);
