// The services the start-up brings up, in the order it starts them. Each entry starts the real
// service unless a test or a subsystem has put its own start there first.
#pragma once

#include <functional>

struct StartUpServices {
    static inline std::function<void()> initCrossPromotion;     // the cross-promotion plug-in
    static inline std::function<void()> createAdvertWrapper;    // the AdvertWrapper object
    static inline std::function<void()> loadFriendGifts;        // FBMail.Init
    static inline std::function<void()> initNotifications;      // channels, clear scheduled
    static inline std::function<void()> initFuelStore;          // GameEnergy.Init
    static inline std::function<void()> startAnalyticsSession;  // AnalyticsManager.StartSession
    static inline std::function<void()> initAdvertising;        // AdvertWrapper.Init

    // Fills every empty entry with the game's own service start.
    static void UseServicesWhereMissing();
};
