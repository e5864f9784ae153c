// Layout on the 1280x720 reference screen; every window fits the 628 units of height a 21:9
// screen leaves and the 1108 of width of a 4:3 one.
#include "menu/settings_panel.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/panel_clips.h"
#include "menu/credits_text.h"
#include "menu/menu_view.h"
#include "menu/menu_widgets.h"
#include "menu/tap_area.h"
#include "ui/desert_backdrop.h"
#include "ui/palette.h"

#include <string>

namespace {

using engine::GameObject;

constexpr engine::Color kWood{0.79f, 0.54f, 0.29f, 1};
constexpr engine::Color kResetRed{0.84f, 0.27f, 0.25f, 1};
constexpr engine::Color kDenim{0.18f, 0.44f, 0.66f, 1};
// Read with the same index as `MenuView::kLanguages`, so the order and the number of entries must
// match that list.
constexpr const char* kLanguageNames[] = {"Українська", "Русский", "English"};

// The window's object that is shown and hidden: its veil.
GameObject* Shown(GameObject* window) { return window->parent(); }

// Puts the focus scope on the veil and not on the window, so it is switched on and off together
// with what is shown. The scope is returned for the caller to attach its cancel action.
engine::FocusScope* Scope(GameObject* window, engine::Button* first) {
    auto* scope = Shown(window)->AddComponent<engine::FocusScope>();
    scope->firstSelected = first;
    return scope;
}

// A round switch showing one of two icons.
engine::Button* Switch(GameObject* parent, std::string name, std::string_view on, std::string_view off, float x,
                       std::vector<GameObject*>& icons) {
    engine::Button* button = RoundButton(parent, std::move(name), "HUD", on, {0.5f, 0.5f}, {x, 110}, 116);
    // Index 0 of `icons` is the "on" picture and index 1 the "off" one. The lookup relies on
    // `RoundButton` naming its icon "Icon".
    icons.push_back(button->gameObject().FindChild("Icon"));
    // 65 is the 56% of 116 that `RoundButton` gives its own icon, and the offset is the same, so
    // the two pictures lie exactly over each other. Both are left active here.
    engine::Image* offIcon = Picture(&button->gameObject(), "IconOff", "HUD", off, {0.5f, 0.5f}, {-2, 2}, {65, 65});
    icons.push_back(&offIcon->gameObject());
    return button;
}

// Fills the panel's first content and stores its controls in the view. The top row has four
// circles of 116 placed 140 apart, which leaves gaps of 24.
void BuildSettingsContent(GameObject* window, MenuView& view) {
    GameObject* content = engine::CreateRect(window, "SettingsContent", {0.5f, 0.5f}, {0, -30}, {600, 440});
    view._settingsContent = content;
    view._musicBtn = Switch(content, "Music", "icon_music", "icon_music_off", -210, view._musicIcons);
    view._soundBtn = Switch(content, "Sound", "icon_sound", "icon_sound_off", -70, view._soundIcons);
    view._ghostBtn = Switch(content, "Ghost", "icon_ghost", "icon_ghost_off", 70, view._ghostIcons);
    view._languageBtn = RoundButton(content, "Language", "", "", {0.5f, 0.5f}, {210, 110}, 116);
    GameObject* language = &view._languageBtn->gameObject();
    // All the flags are stacked in the same place on the language button, one for each language,
    // so only one should be active at a time. The sprite is named after the language's entry, as
    // in the language panel.
    for (std::size_t i = 0; i < MenuView::kLanguages.size(); ++i) {
        const std::string flag = "flag_" + std::string(MenuView::kLanguages[i]);
        view._flagIcons[i] = &Picture(language, flag, "Menu", flag, {0.5f, 0.5f}, {-2, 2}, {76, 54})->gameObject();
    }

    view._creditsBtn = MenuTextButton(view, content, "Credits", "CREDITS", {0.5f, 0.5f}, {-140, -5}, {250, 80}, kDenim);
    view._consentBtn = MenuTextButton(view, content, "Consent", "PRIVACY", {0.5f, 0.5f}, {140, -5}, {250, 80}, kDenim);

    view._resetBtn = MenuTextButton(view, content, "Reset", "RESET PROGRESS", {0.5f, 0.5f}, {0, -130}, {400, 84}, kResetRed);
    // The question lies partly over the reset button: it spans -117 to -73 in height, the button
    // -172 to -88. The two are meant to be shown in turn, so the question and its answers start
    // hidden.
    view._resetQuestion = engine::CreateText(content, "ResetQuestion", "", 30, {0.5f, 0.5f}, {0, -95}, {560, 44}, kInk);
    view._resetQuestion->wrap = false;
    view._resetQuestion->bestFit = true;
    view._resetQuestion->minFontSize = 16;
    view._resetQuestion->gameObject().SetActive(false);
    view._resetYesBtn = MenuTextButton(view, content, "ResetYes", "YES", {0.5f, 0.5f}, {-110, -165}, {190, 72}, kResetRed);
    view._resetNoBtn = MenuTextButton(view, content, "ResetNo", "NO", {0.5f, 0.5f}, {110, -165}, {190, 72}, kPlayGreen);
    for (engine::Button* answer : {view._resetYesBtn, view._resetNoBtn}) {
        GameObject* obj = &answer->gameObject();
        const engine::Vec2 at = engine::RectOf(*obj).anchoredPosition();
        // Both positions passed are the button's own place, read back after the layout. The list
        // holds the animation of "Yes" first and that of "No" second.
        view._resetAnims.push_back(AddMoveOutPanelAnim(obj, at, at));
        obj->SetActive(false);
    }
}

// Builds the second content in the same 600x440 area as the settings. It ends up hidden, so the
// panel first opens on the settings.
void BuildCreditsContent(GameObject* window, MenuView& view) {
    GameObject* content = engine::CreateRect(window, "CreditsContent", {0.5f, 0.5f}, {0, -30}, {600, 440});
    view._creditsContent = content;
    engine::Image* viewport = engine::CreateImage(content, "Viewport", "", "", {0.5f, 0.5f}, {0, 0}, {580, 380},
                                                  {1, 1, 1, 0.25f});
    // The mask cuts the credits off at the 580x380 viewport while they are taller than it.
    viewport->gameObject().AddComponent<engine::RectMask>();
    // The handlers keep this pointer after the function returns, so the view must live for as long
    // as the window can raise them.
    MenuView* target = &view;
    viewport->gameObject().AddComponent<TapArea>()->onDown.Add([target] { target->OnCreditsTouched(); });
    view._creditsText = BuildCreditsText(&viewport->gameObject(), view);

    // Nothing shows where it is: the top left corner of the window, over the caption's end.
    engine::Image* cheat = engine::CreateImage(content, "Cheats", "", "", {0, 1}, {20, 35}, {100, 90}, {1, 1, 1, 0});
    // The area is a child of the credits content, so it is present only while the credits are.
    cheat->gameObject().AddComponent<TapArea>()->onDown.Add([target] { target->OnCheatTap(); });
    content->SetActive(false);
}

}  // namespace

// Builds one window for both contents, which share its caption, close button and focus scope.
void BuildSettingsPanel(GameObject* canvas, MenuView& view) {
    GameObject* window = MenuWindow(canvas, "SettingsPanel", {680, 560});
    view._settingsPanel = Shown(window);
    // The caption starts empty and stays out of `_localized`, so going through that list neither
    // fills it in nor translates it.
    view._caption = engine::CreateText(window, "Caption", "", 46, {0.5f, 1}, {0, -56}, {440, 64}, kInk);
    view._caption->wrap = false;
    view._caption->bestFit = true;
    view._caption->minFontSize = 24;
    view._closeBtn = RoundButton(window, "Close", "HUD", "icon_close", {1, 1}, {-50, -50}, 84);
    BuildSettingsContent(window, view);
    BuildCreditsContent(window, view);
    MenuView* target = &view;
    // `BuildSettingsContent` must have run by now, since it is what sets `_musicBtn`.
    Scope(window, view._musicBtn)->onCancel.Add([target] { target->OnEscape(); });
    view._settingsPanel->SetActive(false);
}

void BuildLanguagePanel(GameObject* canvas, MenuView& view) {
    GameObject* window = MenuWindow(canvas, "LanguagePanel", {640, 340});
    view._languagePanel = Shown(window);
    MenuCaption(view, window, "Caption", "LANGUAGE", 44, {0.5f, 1}, {0, -56}, {420, 60}, kInk);
    view._languageCloseBtn = RoundButton(window, "LanguageClose", "HUD", "icon_close", {1, 1}, {-50, -50}, 84);
    for (std::size_t i = 0; i < MenuView::kLanguages.size(); ++i) {
        const std::string lang(MenuView::kLanguages[i]);
        // Three flags stand at -200, 0 and 200, with gaps of 20 between buttons 180 wide. A fourth
        // would be centred at 400, outside the window's half width of 320.
        const float x = -200.0f + 200.0f * static_cast<float>(i);
        engine::ButtonParts flag = engine::CreateButton(window, "Flag_" + lang, "", {0.5f, 0.5f}, {x, -30}, {180, 170}, kCream);
        Picture(flag.object, "Flag", "Menu", "flag_" + lang, {0.5f, 0.5f}, {0, 20}, {120, 84});
        // Inside the button's thick rim.
        engine::RectOf(flag.label->gameObject()).Place({0.5f, 0}, {0, 38}, {134, 30});
        // Each language is written in its own words and is not localized, so players can find
        // theirs whatever the current language is.
        flag.label->SetText(kLanguageNames[i]);
        flag.label->SetColor(kInk);
        flag.label->fontSize = 24;
        flag.label->wrap = false;
        flag.label->bestFit = true;
        flag.label->minFontSize = 16;
        view._flagBtns[i] = flag.button;
    }
    engine::Button* close = view._languageCloseBtn;
    // The focus starts on the third flag, so the list needs at least three languages. Cancelling
    // presses the close button, so both ways out run the same handlers.
    Scope(window, view._flagBtns[2])->onCancel.Add([close] { close->Press(); });
    view._languagePanel->SetActive(false);
}

void BuildConsentWindow(GameObject* canvas, MenuView& view) {
    GameObject* window = MenuWindow(canvas, "ConsentWindow", {680, 380});
    view._consentWindow = Shown(window);
    MenuCaption(view, window, "Caption", "PRIVACY", 44, {0.5f, 1}, {0, -56}, {420, 60}, kInk);
    engine::Text* question = engine::CreateText(window, "Question",
                                                "", 30, {0.5f, 0.5f}, {0, 20}, {580, 120}, kInk);
    // Unlike the one-line captions, wrapping is not switched off for this long sentence, and its
    // box is 120 high.
    question->bestFit = true;
    question->minFontSize = 16;
    // The English sentence itself is the key. It must be the same here and in the next line, or a
    // language change would bring up a different text.
    view._localized.emplace_back(question, "May the ads you see be chosen by your interests?");
    question->SetText(StringExtensions::Localize("May the ads you see be chosen by your interests?"));
    view._consentYesBtn = MenuTextButton(view, window, "ConsentYes", "YES", {0.5f, 0}, {-130, 80}, {220, 80}, kPlayGreen);
    view._consentNoBtn = MenuTextButton(view, window, "ConsentNo", "NO", {0.5f, 0}, {130, 80}, {220, 80}, kWood);
    // Backing out of the question declines, as at the start.
    engine::Button* no = view._consentNoBtn;
    // The focus starts on "Yes" while cancelling presses "No", so the handlers of "No" also cover
    // backing out.
    Scope(window, view._consentYesBtn)->onCancel.Add([no] { no->Press(); });
    view._consentWindow->SetActive(false);
}
