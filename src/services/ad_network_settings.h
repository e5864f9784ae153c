// The house ad network's knobs: an authored settings object ("AdNetworkSettings" under the
// settings assets), loaded once. With `videoAvailable` off the network has no video to offer, so
// every caller's no-video path can be tried.
#pragma once

#include <string_view>

struct AdNetworkSettings {
    static constexpr std::string_view kTypeName = "AdNetworkSettings";
    static constexpr std::string_view kAssetName = "settings/AdNetworkSettings";

    bool videoAvailable = true;
    // The house video's length and when it may be skipped (real seconds).
    float videoSeconds = 12;
    float skipAfterSeconds = 5;

    // Loaded on first use; a fresh one when the asset is missing or damaged.
    static AdNetworkSettings& Instance();

    template <class V>
    void Visit(V& v) {
        v("videoAvailable", videoAvailable);
        v("videoSeconds", videoSeconds);
        v("skipAfterSeconds", skipAfterSeconds);
    }
};
