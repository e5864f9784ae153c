// The advertising facade as the game calls it. No network is attached yet: each request
// writes one info line.
#pragma once

#include <string_view>

class AdvertWrapper {
public:
    enum class BannerPosition { Top, Bottom };

    // `zona` names the placement.
    static void ShowBanner(BannerPosition position, std::string_view zona);
    static void HideBanner();
};
