#include "garage/clothes_catalog.h"

#include "combat/driver_clothes.h"
#include "progress/player_data.h"

namespace {

using CustomType = CustomizationModel::CustomType;

constexpr ClothesKind kKinds[] = {
    {"Hats", kHatClip, "ZorHats", "icon_hats", {"CAP", "COWBOY HAT", "BANDANA", "HELMET", "SOMBRERO"}},
    {"Jackets", kJacketClip, "ZorJackets", "icon_jackets",
     {"VEST", "LEATHER JACKET", "DENIM JACKET", "CAMO JACKET", "PONCHO"}},
    {"Belts", kBeltClip, "ZorBelts", "icon_belts",
     {"ROPE BELT", "LEATHER BELT", "STUDDED BELT", "ARMY BELT", "CHAMPION BELT"}},
    {"Pants", kPantsClip, "ZorPants", "icon_pants",
     {"CARGO PANTS", "JEANS", "LEATHER PANTS", "CAMO PANTS", "RACING PANTS"}},
    {"Shoes", kShoesClip, "ZorShoes", "icon_shoes",
     {"SNEAKERS", "COWBOY BOOTS", "COMBAT BOOTS", "SPURRED BOOTS", "GOLD BOOTS"}},
};

}  // namespace

const ClothesKind& ClothesKindOf(CustomType type) { return kKinds[static_cast<int>(type)]; }

float HealthBonusOf(const PlayerData& data, CustomType type) {
    switch (type) {
        case CustomType::hats: return data.Hat;
        case CustomType::jackets: return data.Jacket;
        case CustomType::belts: return data.Strap;
        case CustomType::pants: return data.Pants;
        case CustomType::shoes: break;
    }
    return data.Footwear;
}
