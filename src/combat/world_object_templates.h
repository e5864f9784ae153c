// The level's world-object templates by name: obstacles of wood, metal, glass and garbage
// ("Obj_..."), pick-ups ("Dcr_Coin_...", "Dcr_Bonus_..."), and the trigger zones "CarOut",
// "CarIn", "CarSpawn", "ReviveOn" and "ReviveOff".
#pragma once

#include <span>
#include <string_view>

void RegisterWorldObjectTemplates();

// Every name the registration above provides, obstacles first, then pick-ups, then zones.
std::span<const std::string_view> WorldObjectTemplateNames();
