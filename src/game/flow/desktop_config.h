// The desktop's settings and the controls, kept as two small XML files in the config folder
// ($XDG_CONFIG_HOME/dustrun): read once at start, written whole (never half) on each change,
// and put in effect on the sound, the window's pacing and the focus's back keys.
#pragma once

#include "game/flow/control_bindings.h"
#include "game/flow/desktop_settings.h"

#include <filesystem>

class DesktopConfig {
public:
    static constexpr const char* kControlsFile = "controls.xml";
    static constexpr const char* kSettingsFile = "settings.xml";
    static constexpr const char* kPadMappingsFile = "gamecontrollerdb.txt";

    static DesktopConfig& instance();

    // Reads both files from `folder`; a missing file keeps the defaults, an unreadable one too
    // (with a warning). An empty folder keeps everything in memory (tests).
    void Open(const std::filesystem::path& folder);
    // Defaults, nothing on disk.
    void Reset();
    const std::filesystem::path& folder() const { return folder_; }

    const ControlBindings& bindings() const { return bindings_; }
    const DesktopSettings& settings() const { return settings_; }
    // Takes a change: written at once and put in effect.
    void SetBindings(const ControlBindings& bindings);
    void SetSettings(const DesktopSettings& settings);

    // Puts the settings in effect: master volumes, vsync, frame cap, the focus's back keys.
    void Apply() const;

private:
    void Save() const;

    std::filesystem::path folder_;
    ControlBindings bindings_ = ControlBindings::Defaults();
    DesktopSettings settings_;
};
