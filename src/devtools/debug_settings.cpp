/*
 * Loads the debug panel's settings on first use and turns the key names in them into engine keys
 * by means of a fixed table.
 */
#include "devtools/debug_settings.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "progress/settings_object.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, engine::Key>, 13> kKeyNames{{
    {"Backquote", engine::Key::Backquote}, {"F1", engine::Key::F1}, {"F2", engine::Key::F2}, {"F3", engine::Key::F3},
    {"F4", engine::Key::F4}, {"F5", engine::Key::F5}, {"F6", engine::Key::F6}, {"F7", engine::Key::F7},
    {"F8", engine::Key::F8}, {"F9", engine::Key::F9}, {"F10", engine::Key::F10}, {"F11", engine::Key::F11},
    {"F12", engine::Key::F12},
}};

}  // namespace

DebugSettings& DebugSettings::Instance() {
    return engine::OwnedSingleton<DebugSettings>([] { return LoadSettingsObject<DebugSettings>(kAssetName); });
}

// Names must match the table exactly, case included: "F1" and "f2" give the key F1 and one
// warning. Order and repeats are kept, and a list without known names gives an empty result, which
// leaves the panel without keys.
std::vector<engine::Key> DebugSettings::Keys() const {
    std::vector<engine::Key> keys;
    for (const std::string& name : editorKeys) {
        bool known = false;
        for (const auto& [keyName, key] : kKeyNames)
            if (keyName == name) {
                keys.push_back(key);
                known = true;
            }
        if (!known) engine::Log::Warning("DebugSettings: no key \"{}\"", name);
    }
    return keys;
}
