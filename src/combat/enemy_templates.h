// The enemy roster and the main boss as object templates, drawn from the "Enemies" sprites.
#pragma once

#include <string>
#include <vector>

// How high over the road a pattern places the main boss, so that unguided shots meet it.
inline constexpr float kBossHoverHeight = 5;

// Registers every enemy and the main boss. Their guns fire the projectile templates, which are
// registered on their own.
void RegisterEnemyTemplates();
// The enemy template names, as the race scene's enemy holder lists them.
std::vector<std::string> EnemyTemplateNames();
// Those of them that are bosses.
std::vector<std::string> BossTemplateNames();
