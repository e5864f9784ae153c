/*
 * Runs the debug panel: finger swipes and keys show or hide it, its strip of buttons leads to the
 * log console and the custom action, and an overlay callback draws it all. Awake connects the
 * gesture and the drawing, and OnDestroy takes the drawing away again. Log lines pass from the log
 * handler through Collect into collected_, which belongs to the panel and not to the console, so a
 * console made later shows the earlier lines too.
 */
#include "devtools/debug_facade.h"

#include "devtools/debug_console.h"
#include "devtools/debug_settings.h"
#include "devtools/modal_window.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/render/render_world.h"

#include <imgui.h>

#include <algorithm>

DebugFacade& DebugFacade::Init() {
    return engine::FindOrCreateSingleton<DebugFacade>(kObjectName, engine::SingletonLifetime::Process);
}

DebugFacade* DebugFacade::instance() { return engine::FindSingleton<DebugFacade>(); }

bool DebugFacade::isDebug() {
    const DebugFacade* panel = instance();
    return panel && panel->pIsDebug;
}

// Without a panel the caller gets a shared action that does nothing, so the returned reference can
// be called either way.
const std::function<void()>& DebugFacade::CustomAction() {
    static const std::function<void()> kNothing = [] {};
    const DebugFacade* panel = instance();
    return panel ? panel->customAction_ : kNothing;
}

// Makes the panel if there is none. An empty function is swapped for one that does nothing, since
// OnCustomButton calls it unchecked.
void DebugFacade::CustomAction(std::function<void()> action) {
    Init().customAction_ = action ? std::move(action) : [] {};
}

void DebugFacade::Awake() {
    const DebugSettings& settings = DebugSettings::Instance();
    swipe.minTouchCount = std::max(1, settings.touchesToSwipe);
    keys_ = settings.Keys();
    showSubscription_ = swipe.onShow.Subscribe([this] { Show(); });
    hideSubscription_ = swipe.onHide.Subscribe([this] { Hide(); });
    modal_ = gameObject().AddComponent<ModalWindow>();
    // The callback holds this, so OnDestroy must clear it before the panel goes.
    engine::Engine::Get().render().devOverlay().draw = [this] { Draw(); };
}

void DebugFacade::OnDestroy() {
    engine::Engine::Get().render().devOverlay().draw = nullptr;
    // The subscriptions are on the handler's events, so they go before the handler.
    logSubscriptions_.clear();
    logHandler_.reset();
    engine::UnbindSingleton(this);
}

void DebugFacade::Show() {
    pIsDebug = true;
    // Collecting starts at the first opening and goes on while the panel is hidden; lines logged
    // before that opening are not in the console.
    if (!isFirstOpen) return;
    isFirstOpen = false;
    logHandler_ = std::make_unique<LogHandler>();
    for (int i = 0; i < kLogTypeCount; ++i) {
        const LogType type = static_cast<LogType>(i);
        logSubscriptions_.push_back(
            logHandler_->EventOf(type).Subscribe([this, type](std::string_view text) { Collect(type, text); }));
    }
}

void DebugFacade::Hide() {
    pIsDebug = false;
    // Only a console that was switched off is destroyed here; one still on stays on screen after
    // the strip is gone. The next press of CONSOLE then makes a new one over the same collected
    // text.
    if (console_ && !console_->enabled()) {
        engine::Destroy(&console_->gameObject());
        console_ = nullptr;
    }
}

bool DebugFacade::consoleShown() const { return console_ && console_->enabled(); }

void DebugFacade::OnConsoleButton() {
    if (!console_) {
        engine::GameObject* object = engine::GameObject::Create(DebugConsole::kObjectName, &gameObject());
        console_ = object->AddComponent<DebugConsole>();
        console_->Init(collected_);
    } else {
        console_->SetEnabled(!console_->enabled());
    }
    console_->Refresh();
}

void DebugFacade::OnCustomButton() {
    // A copy: the action may set another.
    const std::function<void()> action = customAction_;
    action();
}

void DebugFacade::Collect(LogType type, std::string_view message) {
    collected_.Add(type, message);
    if (console_) console_->Refresh();
}

void DebugFacade::Update() {
    engine::Engine& engine = engine::Engine::Get();
    // Unscaled time, so that slow motion or a pause does not distort the rate.
    frameRate_.Step(engine.time().unscaledDeltaTime);
    engine::Input& input = engine.input();
    swipe.Step(input.touches(), static_cast<float>(engine.application().screenHeight));
    if (!keysOn) return;
    for (engine::Key key : keys_) {
        if (!input.GetKeyDown(key)) continue;
        input.Use(key);
        pIsDebug ? Hide() : Show();
        // One toggle per frame: with two of the keys pressed together, the second would undo the
        // first.
        return;
    }
}

void DebugFacade::Draw() {
    // The strip comes first, so a console opened or closed by its button is already right in the
    // same frame.
    if (pIsDebug) DrawStrip();
    if (showFPS) DrawFrameRate();
    if (consoleShown()) console_->Draw();
    modal_->Draw();
}

void DebugFacade::DrawStrip() {
    const ImGuiIO& io = ImGui::GetIO();
    const float width = io.DisplaySize.x * kStripWidth;
    const float height = io.DisplaySize.y * kStripHeight;
    // Three buttons of 0.325 leave 0.025 of the width: padding and spacing share it evenly.
    const float gap = width * (1 - 3 * kButtonWidth) / 4;
    ImGui::SetNextWindowPos(ImVec2((io.DisplaySize.x - width) / 2, 0));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    // Buttons 0.8 of the strip high leave 0.2, so 0.1 of the height goes above them and 0.1 below.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(gap, height * (1 - kButtonHeight) / 2));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(gap, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
    ImGui::Begin("##debug panel", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    if (io.Fonts->Fonts.Size > 1) ImGui::PushFont(io.Fonts->Fonts[1]);
    // On a screen 1920 wide the strip is 960 and the text 48, so a font of size 24 gets a scale of
    // 2.
    ImGui::SetWindowFontScale(kFontShare * width / ImGui::GetFont()->FontSize);
    const ImVec2 button(width * kButtonWidth, height * kButtonHeight);
    const bool fps = ImGui::Button("FPS", button);
    ImGui::SameLine();
    const bool console = ImGui::Button("CONSOLE", button);
    ImGui::SameLine();
    const bool custom = ImGui::Button("CUSTOM", button);
    if (io.Fonts->Fonts.Size > 1) ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleVar(3);
    // The actions run after End and the style pops, so that whatever they do to ImGui or the panel
    // does not happen inside the strip's window.
    if (fps) OnFpsButton();
    if (console) OnConsoleButton();
    if (custom) OnCustomButton();
}

void DebugFacade::DrawFrameRate() {
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("##fps", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoInputs);
    ImGui::Text("FPS %.1f", frameRate_.framesPerSecond());
    ImGui::End();
}
