// The projectile templates the owners register their storages with.
#pragma once

#include <string_view>

inline constexpr std::string_view kRocketTemplate = "game_rocket1";
inline constexpr std::string_view kBulletTemplate = "game_bullet1";
inline constexpr std::string_view kLaserTemplate = "enemy_laser1";
inline constexpr std::string_view kMineTemplate = "enemy_mine1";

void RegisterProjectileTemplates();
