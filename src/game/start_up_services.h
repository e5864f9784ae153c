// The services the start-up brings up, in the order it starts them. Each entry is a small
// stand-in that logs a line until its subsystem provides the real start; a subsystem replaces
// its entry when it registers.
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

    // Fills every empty entry with its stand-in.
    static void UseStandInsWhereMissing();
};
