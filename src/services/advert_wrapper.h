// The advertising facade as the game calls it. No network is attached yet: each request
// writes one info line.
#pragma once

#include <functional>
#include <string_view>

class AdvertWrapper {
public:
    enum class BannerPosition { Top, Bottom };

    // `zona` names the placement.
    static void ShowBanner(BannerPosition position, std::string_view zona);
    static void HideBanner();
    // A full-screen advert; `onClosed` runs when it is over (at once while no network is attached).
    static void ShowInterstitial(std::string_view zona, std::function<void()> onClosed);
    // A rewarded video for `placement`; `onResult(watched)` runs when it is over. False when no
    // video is available, and then `onResult` never runs: the desktop has no ad network, so a
    // reward is never granted for a video nobody saw.
    static bool ShowTarnVideo(std::string_view placement, std::function<void(bool)> onResult);
};
