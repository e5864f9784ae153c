// Puts the bought clothes on the driver's model: each kind is one skin clip, and level n of
// the progress record (−1 for none) is the pose at second n + 1 (second 0 shows none).
#pragma once

#include "progress/progress.h"

class Car2DAnimatorSkiner;

inline constexpr const char* kHatClip = "HatUpgrades";
inline constexpr const char* kJacketClip = "BodyUpgrades";
inline constexpr const char* kBeltClip = "BeltUpgrades";
inline constexpr const char* kPantsClip = "PantsUpgrades";
inline constexpr const char* kShoesClip = "ShoesUpgrades";
inline constexpr const char* kGunClip = "GunUpgrades";

void DressDriver(Car2DAnimatorSkiner& skin, const Progress::PlayerUpgrades& clothes);
