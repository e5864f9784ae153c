// The game's store pages, where "rate the game" leads: an authored settings object ("RateUsLinks"
// under the settings assets), loaded once; a fresh one, empty, when the asset is missing.
#pragma once

#include <string>
#include <string_view>

struct RateUsLinks {
    static constexpr std::string_view kTypeName = "RateUsLinks";
    static constexpr std::string_view kAssetName = "settings/RateUsLinks";

    std::string url_android;
    std::string url_ios;
    // The desktop's store page, the one this build opens.
    std::string url_desktop;

    static RateUsLinks& Instance();

    template <class V>
    void Visit(V& v) {
        v("url_android", url_android);
        v("url_ios", url_ios);
        v("url_desktop", url_desktop);
    }
};
