// Layout on the 1280x720 reference screen: the title high in the middle, Play and Play endless
// under it, the achievements and leaderboards buttons bottom left, the settings bottom right,
// the social log-in and the pages to follow top left; it holds down to the 628
// units of height of a 21:9 screen and the 1108 of width of a 4:3 one.
#include "menu/menu_scene.h"

#include "audio/audio_switches.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "menu/menu_initializator.h"
#include "menu/menu_view.h"
#include "menu/menu_widgets.h"
#include "menu/settings_panel.h"
#include "meta/friends/menu_fb_button.h"
#include "meta/rate_us/subscribe_controller.h"
#include "meta/rate_us/subscribe_panel.h"
#include "meta/friends/menu_fb_button.h"
#include "meta/rate_us/subscribe_panel.h"
#include "progress/game_energy.h"
#include "ui/desert_backdrop.h"
#include "ui/palette.h"
#include "ui/tween_scale.h"

#include <string>

namespace {

using engine::GameObject;

constexpr engine::Color kGold{0.97f, 0.72f, 0.20f, 1};
constexpr engine::Vec2 kFollowUsSize{230, 72};
constexpr int kFollowUsFocusOrder = 5;

// A round button with a caption under it.
engine::Button* ServiceButton(MenuView& view, GameObject* root, std::string name, std::string_view icon,
                              std::string_view key, engine::Vec2 anchor, engine::Vec2 position) {
    engine::Button* button = RoundButton(root, name, "Garage", icon, anchor, position, 96);
    MenuCaption(view, &button->gameObject(), "Caption", key, 22, {0.5f, 0}, {0, -16}, {190, 28}, kInk);
    return button;
}

void BuildMainButtons(GameObject* root, MenuView& view) {
    Picture(root, "Title", "Logo", "logo", {0.5f, 1}, {0, -150}, {600, 250});

    engine::ButtonParts play = engine::CreateButton(root, "Play", StringExtensions::Localize("PLAY"), {0.5f, 0}, {0, 262},
                                                    {340, 112}, kPlayGreen);
    play.label->SetColor(kCream);
    play.label->fontSize = 52;
    play.label->wrap = false;
    play.label->bestFit = true;
    play.label->minFontSize = 26;
    engine::RectOf(play.label->gameObject()).Place({0.5f, 0.5f}, {0, 2}, {300, 90});
    view._localized.emplace_back(play.label, "PLAY");
    auto* pulse = play.object->AddComponent<TweenScale>();
    pulse->EndScale = {1.06f, 1.06f, 1};
    pulse->_Time = 0.6f;
    view._playBtn = play.button;
    engine::Text* loading = MenuCaption(view, root, "Loading", "LOADING", 44, {0.5f, 0}, {0, 262}, {600, 80}, kInk);
    loading->gameObject().SetActive(false);
    view._loading = &loading->gameObject();

    engine::Button* endless = MenuTextButton(view, root, "PlayEndless", "ENDLESS", {0.5f, 0}, {0, 128}, {380, 88}, kGold);
    GameObject* endlessObject = &endless->gameObject();
    engine::RectOf(*endlessObject->FindChild("Text")).Place({0.5f, 0.5f}, {-10, 2}, {170, 62});
    Picture(endlessObject, "Infinity", "HUD", "icon_infinity", {0, 0.5f}, {56, 2}, {72, 40});
    // What a run costs, as on GO in the garage.
    Picture(endlessObject, "FuelIcon", "HUD", "icon_fuel", {1, 0.5f}, {-84, 2}, {30, 30});
    engine::Text* cost = engine::CreateText(endlessObject, "FuelCost",
                                            "-" + std::to_string(GameEnergy::instance().energyConfig.eachStartEndless), 24,
                                            {1, 0.5f}, {-42, 2}, {48, 30}, kInk);
    cost->wrap = false;
    cost->bestFit = true;
    view._playEndlessBtn = endless;

    view._achBtn = ServiceButton(view, root, "Achievements", "icon_trophy", "ACHIEVEMENTS", {0, 0}, {110, 110});
    view._scoresBtn = ServiceButton(view, root, "Leaderboards", "icon_leaderboard", "LEADERS", {0, 0}, {280, 110});
    view._settingsBtn = ServiceButton(view, root, "Settings", "", "SETTINGS", {1, 0}, {-110, 110});
    Picture(&view._settingsBtn->gameObject(), "Icon", "Menu", "icon_settings", {0.5f, 0.5f}, {-2, 2}, {56, 56});
    // The desktop's own: volumes, the window, the controls.
    view._optionsBtn = ServiceButton(view, root, "Options", "", "OPTIONS", {1, 0}, {-280, 110});
    Picture(&view._optionsBtn->gameObject(), "Icon", "Menu", "icon_controls", {0.5f, 0.5f}, {-2, 2}, {60, 60});

    view._versionLabel = engine::CreateText(root, "Version", "", 20, {1, 1}, {-210, -24}, {400, 30}, kInk);
    view._versionLabel->alignment = engine::TextAnchor::MiddleRight;
    view._versionLabel->wrap = false;
}

}  // namespace

void BuildMenuScene(engine::Scene&) {
    ApplyStoredAudioSwitches();
    // The captions below are taken as the scene is built.
    StringExtensions::UseChosenLanguage();
    CreateScreenCamera(kSand);
    engine::Canvas* canvas = engine::CreateCanvas("Canvas");
    GameObject* root = &canvas->gameObject();
    CreateDesertBackdrop(canvas);
    MenuView* view = GameObject::Create(MenuView::kObjectName)->AddComponent<MenuView>();
    BuildMainButtons(root, *view);
    // Escape on the menu itself is left to the quit question.
    root->AddComponent<engine::FocusScope>()->firstSelected = view->_playBtn;
    // The social log-in in the top left corner, the pages to follow under it.
    BuildMenuFBButton(root, {0, 1}, {150, -64});
    SubscribeController* follow = BuildSubscribePanel(root, {}, kFollowUsFocusOrder);
    engine::RectOf(follow->showButton->gameObject()).Place({0, 1}, {150, -160}, kFollowUsSize);
    BuildSettingsPanel(root, *view);
    BuildLanguagePanel(root, *view);
    BuildConsentWindow(root, *view);
    GameObject::Create("MenuInitializator")->AddComponent<MenuInitializator>()->view = view;
}
