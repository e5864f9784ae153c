// Layout on the 1280x720 reference screen: one window that fits the 628 units of height a 21:9
// screen leaves and the 1108 of width of a 4:3 one, volumes and the window's pacing on the left,
// language, touch buttons and controls on the right, the folders along the bottom.
#include "settings/settings_screen.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/desktop_config.h"
#include "game/flow/string_extensions.h"
#include "progress/progress.h"
#include "settings/controls_panel.h"
#include "ui/desert_backdrop.h"
#include "ui/palette.h"
#include "ui/widgets.h"

#include <algorithm>
#include <string_view>

namespace {

using engine::GameObject;
using engine::Vec2;

// Used as the anchor, so most positions below are offsets from the middle of the parent.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color kCream{0.98f, 0.91f, 0.76f, 1};
constexpr engine::Color kDenim{0.18f, 0.44f, 0.66f, 1};
constexpr engine::Color kTrack{0.36f, 0.25f, 0.16f, 1};
constexpr engine::Color kFill{0.97f, 0.77f, 0.19f, 1};
// Over the menu's windows and the race's pause panel.
constexpr int kSortingOrder = 60;
// Matched by index with kLanguageNames: a new language needs an entry at the same place in both.
constexpr std::string_view kLanguages[] = {"en", "uk", "ru"};
constexpr const char* kLanguageNames[] = {"English", "Українська", "Русский"};

// The one open screen, shared by current(), Open and OnDestroy; it is empty while none is open.
engine::Ref<SettingsScreen>& Current() {
    static engine::Ref<SettingsScreen> screen;
    return screen;
}

// Keeps the text on one line and lets it shrink to minSize, so longer translations still fit their
// box.
engine::Text* Fitted(engine::Text* text, float minSize) {
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = minSize;
    return text;
}

engine::Text* Caption(SettingsScreen& screen, GameObject* parent, const char* key, Vec2 at, Vec2 box, float size) {
    engine::Text* text = Fitted(CreateLabel(parent, key, StringExtensions::Localize(key), size, kCentre, at, box,
                                            engine::TextAnchor::MiddleLeft), 14);
    // Remembered with its key so that Relabel can translate it again after a language change. The
    // key also serves as the object's name.
    screen.localized.emplace_back(text, key);
    return text;
}

// A button whose label says the setting's value; the label leaves the button's rim free.
engine::Button* ValueButton(GameObject* parent, std::string name, Vec2 at, Vec2 size, engine::Text*& label,
                            engine::Color color = kCream) {
    // Created without text, because Refresh or the caller writes the label later through the
    // pointer handed back in `label`.
    engine::ButtonParts parts = engine::CreateButton(parent, std::move(name), "", kCentre, at, size, color);
    engine::RectOf(parts.label->gameObject()).Stretch(18, 8, 18, 8);
    parts.label->SetColor(kInk);
    Fitted(parts.label, 14);
    label = parts.label;
    return parts.button;
}

// Builds the slider from a track, an inset area and the two parts that move within it. The track
// carries the Slider component and is its target graphic.
engine::Slider* VolumeSlider(GameObject* parent, std::string name, Vec2 at) {
    constexpr Vec2 kSize{250, 40};
    engine::Image* track = engine::CreateImage(parent, std::move(name), "", "", kCentre, at, kSize, kTrack);
    GameObject* area = engine::CreateRect(&track->gameObject(), "Fill Area");
    engine::RectOf(*area).Stretch(4, 4, 4, 4);
    engine::Image* fill = engine::CreateImage(area, "Fill", "", "", kCentre, {}, {10, 10}, kFill);
    // Neither the fill nor the handle takes raycasts, so a press on them reaches the track that
    // owns the slider.
    fill->raycastTarget = false;
    // Anchored at the left middle of the area. At 52 high on a 40 high track, it stands out 6
    // units above and below.
    engine::Image* handle = engine::CreateImage(area, "Handle", "", "", {0, 0.5f}, {}, {22, 52}, kCream);
    handle->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->targetGraphic = track;
    slider->fillRect = &engine::RectOf(fill->gameObject());
    slider->handleRect = &engine::RectOf(handle->gameObject());
    return slider;
}

engine::Button* Round(GameObject* parent, std::string name, std::string_view icon, Vec2 anchor, Vec2 at, float size) {
    engine::Image* face = engine::CreateImage(parent, std::move(name), "HUD", "btn_round", anchor, at, {size, size});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The icon takes 56 percent of the button, about 47 units on one of 84, and sits 2 units up
    // and left of its middle.
    CreatePicture(&face->gameObject(), "Icon", "HUD", icon, kCentre, {-2, 2}, {size * 0.56f, size * 0.56f});
    return button;
}

// Declared ahead because Build calls it, while its definition stands near the end of the file.
void BuildControls(SettingsScreen& screen, GameObject* root);

// The screen's window and widgets; the canvas is `root`.
void Build(SettingsScreen& screen, GameObject* root) {
    // The 10 by 10 size is only a start: Stretch on the next line makes the veil follow the
    // canvas.
    engine::Image* veil = engine::CreateImage(root, "Veil", "", "", kCentre, {}, {10, 10}, {0, 0, 0, 0.55f});
    engine::RectOf(veil->gameObject()).Stretch();
    // The window has a holder of its own beside the controls panel's, so each can carry its own
    // focus scope.
    GameObject* holder = engine::CreateRect(root, "Main");
    engine::RectOf(*holder).Stretch();
    GameObject* window = &CreatePanel(holder, "Window", "panel", kCentre, {}, {1060, 590}, 1)->gameObject();

    engine::Text* title = Fitted(CreateLabel(window, "Caption", StringExtensions::Localize("SETTINGS"), 46, {0.5f, 1},
                                             {0, -52}, {640, 60}), 24);
    screen.localized.emplace_back(title, "SETTINGS");
    screen.closeBtn = Round(window, "Close", "icon_close", {1, 1}, {-52, -52}, 84);

    // Left column: label at -470..-250, control at -245..+5; right: 40..260, then 270..490.
    constexpr float kLabelX = -360, kControlX = -120, kRightLabelX = 150, kRightControlX = 380;
    constexpr Vec2 kLabelBox{220, 48}, kValue{220, 62};
    // Rows are 70 apart and the value buttons 62 high, which leaves 8 units between neighbours.
    const float rows[] = {165, 95, 25, -45, -115};
    Caption(screen, window, "MUSIC VOLUME", {kLabelX, rows[0]}, kLabelBox, 30);
    screen.musicSlider = VolumeSlider(window, "MusicVolume", {kControlX, rows[0]});
    Caption(screen, window, "EFFECTS VOLUME", {kLabelX, rows[1]}, kLabelBox, 30);
    screen.effectsSlider = VolumeSlider(window, "EffectsVolume", {kControlX, rows[1]});
    Caption(screen, window, "FULLSCREEN", {kLabelX, rows[2]}, kLabelBox, 30);
    screen.fullscreenBtn = ValueButton(window, "Fullscreen", {kControlX, rows[2]}, kValue, screen.fullscreenText);
    Caption(screen, window, "VSYNC", {kLabelX, rows[3]}, kLabelBox, 30);
    screen.vsyncBtn = ValueButton(window, "Vsync", {kControlX, rows[3]}, kValue, screen.vsyncText);
    Caption(screen, window, "FRAME CAP", {kLabelX, rows[4]}, kLabelBox, 30);
    screen.frameCapBtn = ValueButton(window, "FrameCap", {kControlX, rows[4]}, kValue, screen.frameCapText);

    Caption(screen, window, "LANGUAGE SETTING", {kRightLabelX, rows[0]}, kLabelBox, 30);
    screen.languageBtn = ValueButton(window, "Language", {kRightControlX, rows[0]}, kValue, screen.languageText);
    Caption(screen, window, "TOUCH BUTTONS", {kRightLabelX, rows[1]}, kLabelBox, 30);
    screen.touchBtn = ValueButton(window, "TouchButtons", {kRightControlX, rows[1]}, kValue, screen.touchText);
    engine::Text* controlsLabel = nullptr;
    // Spans both right-hand columns: 265 plus or minus 225 gives 40 to 490. Its middle is at -45 +
    // 35 = -10, so it reaches from -52 to 32 and stays below the touch button, which ends at 64.
    screen.controlsBtn = ValueButton(window, "Controls", {265, rows[3] + 35}, {450, 84}, controlsLabel, kDenim);
    controlsLabel->SetColor(engine::Color::White());
    controlsLabel->SetText(StringExtensions::Localize("CONTROLS"));
    screen.localized.emplace_back(controlsLabel, "CONTROLS");

    // The folders: long paths shrink to their line.
    for (std::size_t i = 0; i < screen.paths.size(); ++i) {
        // The lines lie at -175, -207 and -239. The first begins at -160, below the frame cap
        // button's edge at -146, and the last ends at -254, inside the window's lower edge at
        // -295. The text is left empty for Relabel to fill.
        screen.paths[i] = Fitted(CreateLabel(window, "Path" + std::to_string(i), "", 22, kCentre,
                                             {0, -175 - 32 * static_cast<float>(i)}, {960, 30},
                                             engine::TextAnchor::MiddleLeft), 10);
    }

    auto* scope = holder->AddComponent<engine::FocusScope>();
    scope->firstSelected = screen.musicSlider;
    SettingsScreen* target = &screen;
    // Cancel takes the same way out as the close button, so both close an open controls panel
    // first.
    scope->onCancel.Add([target] { target->Close(); });
    // Sets screen.controls, which Wire and Relabel use without a null check.
    BuildControls(screen, root);
}

// An empty path shows a dash, so the line still says which folder it is about.
std::string Folder(const char* key, const std::filesystem::path& path) {
    return StringExtensions::Localize(key) + ": " + (path.empty() ? std::string("\u2014") : path.string());
}

}  // namespace

// Null when no settings screen is open.
SettingsScreen* SettingsScreen::current() { return Current().Get(); }

SettingsScreen* SettingsScreen::Open(std::function<void()> onClosed) {
    // Only one screen exists at a time. A second call returns the open one and does not keep the
    // callback it was given.
    if (SettingsScreen* open = current()) return open;
    engine::Canvas* canvas = engine::CreateCanvas(kObjectName, {1280, 720}, kSortingOrder);
    auto* screen = canvas->gameObject().AddComponent<SettingsScreen>();
    // Must come before Wire, which dereferences the widget pointers set here.
    Build(*screen, &canvas->gameObject());
    screen->Wire();
    // Stored to be run from OnDestroy, so it also fires when the screen goes away without Close,
    // such as when its object is destroyed from outside.
    screen->onClosed_ = std::move(onClosed);
    Current() = screen;
    return screen;
}

void SettingsScreen::Close() {
    // Closing goes one level at a time: with the controls showing, the first call hides them and
    // the next one destroys the screen.
    if (controls && controls->shown()) {
        controls->Show(false);
        return;
    }
    engine::Destroy(&gameObject());
}

void SettingsScreen::OnDestroy() {
    // Cleared before the callback runs, so a callback that calls Open gets a new screen and not
    // this dying one. The comparison leaves the slot alone if it refers to another screen.
    if (Current().Get() == this) Current().Reset();
    // Moved into a local first, so the call does not depend on the member while it runs.
    if (auto done = std::move(onClosed_)) done();
}

void SettingsScreen::Wire() {
    DesktopConfig& config = DesktopConfig::instance();
    // The stored volumes are put on the sliders before the listeners are added, so setting up
    // cannot write settings back.
    musicSlider->SetValue(config.settings().musicVolume, false);
    effectsSlider->SetValue(config.settings().effectsVolume, false);
    musicSlider->onValueChanged.Add([this](float v) { Change([v](DesktopSettings& s) { s.musicVolume = v; }); });
    effectsSlider->onValueChanged.Add([this](float v) { Change([v](DesktopSettings& s) { s.effectsVolume = v; }); });
    fullscreenBtn->onClick.Add([this] {
        // Fullscreen is a flag on the application and not part of DesktopSettings, so this handler
        // bypasses Change and has to call Refresh itself.
        engine::Application& app = engine::Engine::Get().application();
        app.fullscreen = !app.fullscreen;
        Refresh();
    });
    vsyncBtn->onClick.Add([this] { Change([](DesktopSettings& s) { s.vsync = !s.vsync; }); });
    frameCapBtn->onClick.Add([this] {
        Change([](DesktopSettings& s) {
            const auto& caps = DesktopSettings::kFrameCaps;
            const auto at = std::find(caps.begin(), caps.end(), s.frameCap);
            // Steps to the next cap and from the last back to the first. A stored value that is
            // not in the list also goes to the first, which keeps `at + 1` from being formed past
            // the end.
            s.frameCap = at == caps.end() || at + 1 == caps.end() ? caps.front() : *(at + 1);
        });
    });
    touchBtn->onClick.Add([this] { Change([](DesktopSettings& s) { s.showTouchButtons = !s.showTouchButtons; }); });
    languageBtn->onClick.Add([this] { StepLanguage(); });
    controlsBtn->onClick.Add([this] { controls->Show(true); });
    closeBtn->onClick.Add([this] { Close(); });
    // The panel's widgets already exist although it is hidden, so its buttons are connected once
    // here, along with the screen's own.
    controls->Wire();
    // Last, because it fills in the labels that were built empty.
    Relabel();
}

// The single route for edits to DesktopSettings: it copies the current settings, applies the edit,
// hands the whole set back to DesktopConfig and redraws the values. Fields the edit leaves alone
// keep their values.
void SettingsScreen::Change(const std::function<void(DesktopSettings&)>& edit) {
    DesktopSettings settings = DesktopConfig::instance().settings();
    edit(settings);
    DesktopConfig::instance().SetSettings(settings);
    Refresh();
}

void SettingsScreen::StepLanguage() {
    // A reference into the progress data, so the assignment below changes the stored choice
    // directly.
    std::string& lang = Progress::levels().Lang;
    std::size_t at = 0;
    while (at < std::size(kLanguages) && kLanguages[at] != lang) ++at;
    // From "ru" at index 2, (2 + 1) % 3 = 0 gives "en". A value outside the list leaves `at` at 3,
    // and (3 + 1) % 3 = 1 gives "uk", the same step as from "en".
    lang = std::string(kLanguages[(at + 1) % std::size(kLanguages)]);
    // Has to come before Relabel, which looks up its texts in the language made current here.
    StringExtensions::UseChosenLanguage();
    Relabel();
}

// Redoes everything that depends on the language: registered captions, folder lines, the controls
// panel and, through Refresh, the values. Text that should follow a language change must be in
// `localized` or be set from here.
void SettingsScreen::Relabel() {
    for (auto& [text, key] : localized) text->SetText(StringExtensions::Localize(key));
    paths[0]->SetText(Folder("PROGRESS FOLDER", engine::Preferences().filePath().parent_path()));
    paths[1]->SetText(Folder("SETTINGS FOLDER", DesktopConfig::instance().folder()));
    paths[2]->SetText(Folder("LOGS FOLDER", engine::DefaultStateDir()));
    controls->Relabel();
    Refresh();
}

// Rewrites the value labels from the current state and changes no setting, so it can be called
// after any edit. The sliders are not touched.
void SettingsScreen::Refresh() {
    const DesktopSettings& s = DesktopConfig::instance().settings();
    auto onOff = [](bool on) { return StringExtensions::Localize(on ? "ON" : "OFF"); };
    // Remembered so that Update can tell when the flag was changed from elsewhere.
    fullscreenShown_ = engine::Engine::Get().application().fullscreen;
    fullscreenText->SetText(onOff(fullscreenShown_));
    vsyncText->SetText(onOff(s.vsync));
    touchText->SetText(onOff(s.showTouchButtons));
    // Zero and negative caps both read as no cap.
    frameCapText->SetText(s.frameCap > 0 ? std::to_string(s.frameCap) : StringExtensions::Localize("NO CAP"));
    // Read from the localization itself, so the label names the language in use. One that is not
    // in kLanguages leaves the label as it was.
    const std::string& lang = engine::Engine::Get().localization().currentLanguage();
    for (std::size_t i = 0; i < std::size(kLanguages); ++i)
        if (kLanguages[i] == lang) languageText->SetText(kLanguageNames[i]);
}

// Compares a flag each frame and redraws only on a difference, so the labels are not rewritten
// while nothing changes.
void SettingsScreen::Update() {
    // F11 and Alt+Enter flip the window while the screen is open.
    if (engine::Engine::Get().application().fullscreen != fullscreenShown_) Refresh();
}

namespace {

// Builds the controls panel with its own veil, window and focus scope, and leaves it hidden. It
// only fills in pointers; the clicks are connected later by ControlsPanel::Wire.
void BuildControls(SettingsScreen& screen, GameObject* root) {
    GameObject* holder = engine::CreateRect(root, "ControlsPanel");
    engine::RectOf(*holder).Stretch();
    engine::Image* veil = engine::CreateImage(holder, "Veil", "", "", kCentre, {}, {10, 10}, {0, 0, 0, 0.35f});
    engine::RectOf(veil->gameObject()).Stretch();
    auto* panel = holder->AddComponent<ControlsPanel>();
    screen.controls = panel;
    GameObject* window = &CreatePanel(holder, "Window", "panel", kCentre, {}, {1000, 610}, 1)->gameObject();
    engine::Text* title = Fitted(CreateLabel(window, "Caption", StringExtensions::Localize("CONTROLS"), 44, {0.5f, 1},
                                             {0, -52}, {600, 58}), 24);
    screen.localized.emplace_back(title, "CONTROLS");
    panel->closeBtn = Round(window, "Close", "icon_close", {1, 1}, {-52, -52}, 84);

    for (std::size_t i = 0; i < kControlActions; ++i) {
        ControlsPanel::Row& row = panel->rows[i];
        // Rows run down from 175 in steps of 60, leaving 6 units between buttons 54 high. Row
        // index 5 lies at 175 - 300 = -125 and ends at -152, above the message box, which starts
        // at -176.
        const float y = 175 - 60 * static_cast<float>(i);
        row.caption = Fitted(CreateLabel(window, "Action" + std::to_string(i), "", 28, kCentre, {-300, y}, {300, 46},
                                         engine::TextAnchor::MiddleLeft), 14);
        // Columns are 190 apart for buttons 180 wide, so 10 units stay free between them. The
        // first starts at -110, clear of the caption that ends at -150.
        const float xs[] = {-20, 170, 360};
        for (std::size_t s = 0; s < ControlsPanel::kSlots; ++s) {
            const std::string name = std::string(ControlActionName(static_cast<ControlAction>(i))) + "_" + std::to_string(s);
            // Slot order matters: indexes 0 and 1 are the keys and 2 is the pad button, as Listen
            // and Relabel expect.
            row.slots[s] = ValueButton(window, name, {xs[s], y}, {180, 54}, row.labels[s]);
        }
    }
    panel->message = Fitted(CreateLabel(window, "Message", "", 26, kCentre, {0, -196}, {900, 40}), 12);
    engine::Text* defaults = nullptr;
    panel->defaultsBtn = ValueButton(window, "Defaults", {0, -256}, {320, 60}, defaults, kDenim);
    defaults->SetColor(engine::Color::White());
    defaults->SetText(StringExtensions::Localize("DEFAULTS"));
    screen.localized.emplace_back(defaults, "DEFAULTS");

    auto* scope = holder->AddComponent<engine::FocusScope>();
    scope->firstSelected = panel->rows[0].slots[0];
    // Over the settings' own window, whenever it opens.
    scope->order = 1;
    ControlsPanel* target = panel;
    // Hides only this panel; the settings window beneath stays open.
    scope->onCancel.Add([target] { target->Show(false); });
    // Inactive until the controls button calls Show(true), which also refreshes the binding
    // labels.
    holder->SetActive(false);
}

void BuildScene(engine::Scene&) {
    // Comes before any label is created, since the builders translate their texts as they go.
    StringExtensions::UseChosenLanguage();
    CreateScreenCamera(kSand);
    CreateDesertBackdrop(engine::CreateCanvas("Backdrop"));
    // Opened without a callback, so closing the screen in this scene triggers nothing further from
    // here.
    SettingsScreen::Open();
}

}  // namespace

// Registers the builder under the scene's name; nothing is built by this call itself.
void RegisterSettingsScene() { engine::Engine::Get().scenes().RegisterScene(SettingsScreen::kSceneName, BuildScene); }
