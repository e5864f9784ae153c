// The desktop settings screen, opened over the menu or the pause panel: music and effect
// volumes, fullscreen, vsync, the frame cap, the language, the touch buttons, the controls,
// and where progress, settings and logs are kept. Each change is kept at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class ControlsPanel;
struct DesktopSettings;

class SettingsScreen : public engine::Component {
public:
    static constexpr const char* kSceneName = "Settings";
    static constexpr const char* kObjectName = "SettingsScreen";

    // Builds the screen over whatever is shown; `onClosed` runs when it goes (the opener
    // relabels itself if the language changed). Does nothing while it is already open.
    static SettingsScreen* Open(std::function<void()> onClosed = {});
    static SettingsScreen* current();
    void Close();

    // Widgets, for the tests and the scripted presses.
    engine::Slider* musicSlider = nullptr;
    engine::Slider* effectsSlider = nullptr;
    engine::Button* fullscreenBtn = nullptr;
    engine::Button* vsyncBtn = nullptr;
    engine::Button* frameCapBtn = nullptr;
    engine::Button* languageBtn = nullptr;
    engine::Button* touchBtn = nullptr;
    engine::Button* controlsBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    ControlsPanel* controls = nullptr;

    // Texts that follow the language: each with its key.
    std::vector<std::pair<engine::Text*, std::string>> localized;
    engine::Text* fullscreenText = nullptr;
    engine::Text* vsyncText = nullptr;
    engine::Text* frameCapText = nullptr;
    engine::Text* languageText = nullptr;
    engine::Text* touchText = nullptr;
    std::array<engine::Text*, 3> paths{};

    void Wire();
    void Update() override;
    void OnDestroy() override;

private:
    // Takes one change of the kept settings, writes it and shows it.
    void Change(const std::function<void(DesktopSettings&)>& edit);
    void Refresh();
    void Relabel();
    void StepLanguage();

    std::function<void()> onClosed_;
    bool fullscreenShown_ = false;
};

// The screen alone over a plain backdrop, as a scene of its own (screenshots, tests).
void RegisterSettingsScene();
