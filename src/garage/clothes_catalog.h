// What the clothes area shows of each kind: the figure's clip, the item pictures, the kind's
// icon, the item names (localization keys) and the kind's health bonus in the driver data.
#pragma once

#include "garage/customization_model.h"

#include <array>

struct PlayerData;

struct ClothesKind {
    const char* name;         // object names: "HatsPanel", "HatsBtn"
    const char* clip;         // the figure's skin clip
    const char* itemSprites;  // collection of the item pictures, frame = item index
    const char* icon;         // the kind button's sprite in "Garage"
    std::array<const char*, 5> itemNames;
};

inline constexpr const char* kGarageSprites = "Garage";

const ClothesKind& ClothesKindOf(CustomizationModel::CustomType type);
// Health a worn item of the kind adds in races.
float HealthBonusOf(const PlayerData& data, CustomizationModel::CustomType type);
