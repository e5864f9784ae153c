// Where the menu's region check asks, and how long it may take: an authored settings object
// ("RegionCheckSettings" under the settings assets), loaded once. An empty address asks nobody.
#pragma once

#include <string>
#include <string_view>

struct RegionCheckSettings {
    static constexpr std::string_view kTypeName = "RegionCheckSettings";
    static constexpr std::string_view kAssetName = "settings/RegionCheckSettings";

    // A public IP-geolocation service; only whether it answers matters.
    std::string geolocationAddress = "https://ipapi.co/country/";
    int timeoutMs = 2000;

    // Loaded on first use; a fresh one when the asset is missing or damaged.
    static RegionCheckSettings& Instance();

    template <class V>
    void Visit(V& v) {
        v("geolocationAddress", geolocationAddress);
        v("timeoutMs", timeoutMs);
    }
};
