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

    // Signing in is not done on the desktop; nothing raises the events by itself.
    static void Connect() {}
    static void ShowAchievements();
    static void OpenAchievement(std::string_view id);
    static void ExitAccount() {}
    static void ResetAllAchievements() {}
    static void RegisterAchievement(std::string_view) {}
};
