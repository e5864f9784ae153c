// A thin wrapper over the game service's achievements.
#pragma once

#include "engine/core/event.h"

#include <string_view>

class AchievementsManager {
public:
    static inline engine::Event<> OnGPConnected;
    static inline engine::Event<> OnAchievementsLoaded;
    static inline bool isConnected = false;
    static inline bool isAchsLoaded = false;

    // Signs in to the game service; once connected, the achievements count as loaded (the local
    // service holds them at hand), so both events are raised.
    static void Connect();
    static void ShowAchievements();
    static void OpenAchievement(std::string_view id);
    static void ExitAccount() {}
    static void ResetAllAchievements();
    static void RegisterAchievement(std::string_view) {}
};
