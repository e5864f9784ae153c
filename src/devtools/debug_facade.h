// The debug panel (the maker's debug module): a strip of three buttons at the top of the screen,
// FPS (a frame-rate read-out), CONSOLE (the log console) and CUSTOM (the custom action, which the
// game sets to its cheat panel). Shown and hidden by a gesture of several fingers, and on the
// desktop by the settings' keys while developer tools are on. Its logic runs headless; Dear ImGui
// draws it only where frames are drawn.
#pragma once

#include "devtools/collected_log.h"
#include "devtools/frame_rate.h"
#include "devtools/log_handler.h"
#include "devtools/swipe_handler.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/input.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class DebugConsole;
class ModalWindow;

class DebugFacade : public engine::Component {
public:
    static constexpr const char* kObjectName = "_debug panel";
    // The strip: half the screen wide, 7.5 % of it high; each button 0.325 of the strip wide and
    // 0.8 high; the text 5 % of the strip's width.
    static constexpr float kStripWidth = 0.5f;
    static constexpr float kStripHeight = 0.075f;
    static constexpr float kButtonWidth = 0.325f;
    static constexpr float kButtonHeight = 0.8f;
    static constexpr float kFontShare = 0.05f;

    bool pIsDebug = false;
    bool isFirstOpen = true;
    bool showFPS = false;
    // The settings' keys show and hide it: only while developer tools are on.
    bool keysOn = false;
    SwipeHandler swipe;

    // Makes the panel (hidden) once per run; later calls find it.
    static DebugFacade& Init();
    static DebugFacade* instance();
    // True while the panel is shown; false when there is none.
    static bool isDebug();
    static const std::function<void()>& CustomAction();
    static void CustomAction(std::function<void()> action);

    void Show();
    void Hide();
    // The strip's buttons, as a click presses them.
    void OnFpsButton() { showFPS = !showFPS; }
    void OnConsoleButton();
    void OnCustomButton();

    // Null until CONSOLE is first pressed.
    DebugConsole* console() const { return console_; }
    bool consoleShown() const;
    const CollectedLog& collected() const { return collected_; }
    const FrameRate& frameRate() const { return frameRate_; }
    ModalWindow& modal() { return *modal_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Collect(LogType type, std::string_view message);
    void Draw();
    void DrawStrip();
    void DrawFrameRate();

    std::function<void()> customAction_ = [] {};
    std::unique_ptr<LogHandler> logHandler_;
    std::vector<engine::Subscription> logSubscriptions_;
    engine::Subscription showSubscription_;
    engine::Subscription hideSubscription_;
    CollectedLog collected_;
    FrameRate frameRate_;
    DebugConsole* console_ = nullptr;
    ModalWindow* modal_ = nullptr;
    std::vector<engine::Key> keys_;
};
