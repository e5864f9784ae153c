#include "game/flow/desktop_config.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/replace_file.h"
#include "engine/sound/sound_output.h"
#include "engine/ui/event_system.h"
#include "engine/xml/xml.h"
#include "game/flow/controls_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace {

// The file's text; empty when there is none.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

DesktopConfig& DesktopConfig::instance() {
    static DesktopConfig config;
    return config;
}

void DesktopConfig::Reset() {
    folder_.clear();
    bindings_ = ControlBindings::Defaults();
    settings_ = DesktopSettings{};
}

void DesktopConfig::Open(const std::filesystem::path& folder) {
    Reset();
    folder_ = folder;
    if (folder_.empty()) return;
    if (const std::string text = ReadText(folder_ / kSettingsFile); !text.empty()) {
        std::string error;
        if (!engine::xml::Deserialize(text, settings_, &error))
            engine::Log::Warning("DesktopConfig: \"{}\" cannot be read ({}); the defaults stand",
                                 (folder_ / kSettingsFile).string(), error);
    }
    if (const std::string text = ReadText(folder_ / kControlsFile); !text.empty()) {
        ControlsFile file;
        std::string error;
        if (!engine::xml::Deserialize(text, file, &error) || !file.ReadInto(bindings_, error))
            engine::Log::Warning("DesktopConfig: \"{}\" cannot be read ({}); the default controls stand",
                                 (folder_ / kControlsFile).string(), error);
    }
}

void DesktopConfig::SetBindings(const ControlBindings& bindings) {
    bindings_ = bindings;
    Save();
    Apply();
}

void DesktopConfig::SetSettings(const DesktopSettings& settings) {
    settings_ = settings;
    Save();
    Apply();
}

void DesktopConfig::Save() const {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    engine::ReplaceFile(folder_ / kSettingsFile, engine::xml::Serialize(settings_));
    engine::ReplaceFile(folder_ / kControlsFile, engine::xml::Serialize(ControlsFile::From(bindings_)));
}

void DesktopConfig::Apply() const {
    engine::Sound().SetMasterVolumes(settings_.effectsVolume, settings_.musicVolume);
    engine::Engine& engine = engine::Engine::Get();
    engine.application().vsync = settings_.vsync;
    engine.time().targetFrameRate = settings_.frameCap > 0 ? settings_.frameCap : -1;
    engine::FocusNavigator& focus = engine::EventSystem::Ensure().focus();
    const ActionBinding& back = bindings_.Of(ControlAction::Back);
    focus.cancelKeys = back.keys;
    focus.cancelPad = back.pad;
}
