// The debug panel's authored settings ("DebugSettings" under the settings assets): the keys that
// open and close it on the desktop, and the fingers of its opening gesture on a touch screen.
#pragma once

#include "engine/core/input.h"

#include <string>
#include <string_view>
#include <vector>

struct DebugSettings {
    static constexpr std::string_view kTypeName = "DebugSettings";
    static constexpr std::string_view kAssetName = "settings/DebugSettings";

    // Key names as --help gives them ("Backquote", "F1" to "F12").
    std::vector<std::string> editorKeys{"Backquote"};
    int touchesToSwipe = 3;

    // Loaded on first use; a fresh one when the asset is missing or damaged.
    static DebugSettings& Instance();
    // The keys of `editorKeys` this game knows, one warning for each it does not.
    std::vector<engine::Key> Keys() const;

    template <class V>
    void Visit(V& v) {
        v("editorKeys", editorKeys);
        v("touchesToSwipe", touchesToSwipe);
    }
};
