// Whether data files may come from the local cache, and the server the authoring tools talk to
// (their requests are made by CreateRequest, in the tools' library). An authored settings object
// ("ConfigSettings" under the settings assets), loaded once.
#pragma once

#include <string>
#include <string_view>

struct ConfigSettings {
    static constexpr std::string_view kTypeName = "ConfigSettings";
    static constexpr std::string_view kAssetName = "settings/ConfigSettings";

    struct FTPListDetail;

    // A folder on the pattern and data server.
    std::string httpAddress = "http://data.dustrun.example/dustrun/";
    std::string username = "dustrun-authoring";
    // Never shipped filled in: an authoring machine writes it into its own copy of the settings.
    std::string password;
    bool useCache = false;

    // Loaded on first use; a fresh one when the asset is missing or damaged.
    static ConfigSettings& Instance();

    template <class V>
    void Visit(V& v) {
        v("httpAddress", httpAddress);
        v("username", username);
        v("password", password);
        v("useCache", useCache);
    }
};
