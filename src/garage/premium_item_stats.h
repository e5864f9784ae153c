// What a premium item is good at, from its tuning: a few figures beside those of what it
// replaces (a vehicle beside the base vehicle, the super gun beside the best ordinary gun).
#pragma once

#include <array>
#include <string_view>

struct PremiumStat {
    // Caption key.
    std::string_view key;
    float value = 0;
    float base = 0;
};

struct PremiumItemStats {
    std::array<PremiumStat, 3> stats{};
    int count = 0;
    // The stat furthest above its base; -1 when none is above it.
    int best = -1;
    // How far, in whole percent.
    int bestGainPercent = 0;
};

// Read from "CarStartValue_<vehicle>" (the base vehicle's for comparison), or from
// "PlayerSettings" for the super gun.
PremiumItemStats LoadPremiumItemStats(int item);
