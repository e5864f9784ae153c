// Layout on the 1280x720 reference screen: the two booster blocks side by side above the GO
// button, the revive button in the middle of the screen.
#include "race/gui_booster_panel_scene.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "race/booster_video_offers.h"
#include "race/gui_view.h"
#include "race/hud_bar.h"
#include "race/i_gui_booster_panel.h"
#include "race/i_gui_container.h"
#include "race/tutorial_boosters.h"
#include "race/tutorial_revive.h"
#include "ui/palette.h"
#include "ui/widgets.h"

#include <string>
#include <utility>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kHud = "HUD";
constexpr Color kCharge{0.97f, 0.77f, 0.19f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};

engine::Image* Picture(GameObject* parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    return CreatePicture(parent, std::move(name), kHud, sprite, kCentre, position, size);
}

engine::Text* Label(GameObject* parent, std::string name, std::string_view text, float size, Vec2 position, Vec2 box,
                    Color color = kInk) {
    return CreateLabel(parent, std::move(name), text, size, kCentre, position, box, engine::TextAnchor::MiddleCenter, color);
}

engine::Button* RoundButton(GameObject* parent, std::string name, std::string_view icon, Vec2 position, float size) {
    engine::Image* face = engine::CreateImage(parent, std::move(name), kHud, "btn_round", kCentre, position, {size, size});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    Picture(&face->gameObject(), "Icon", icon, {-3, 2}, {size * 0.56f, size * 0.56f});
    return button;
}

// A scale clip from `from` through `peak` to `to`, on real time so it runs before the start.
engine::Animation* ScaleClip(GameObject* object, std::string name, float from, float peak, float to, float length) {
    auto* anim = object->GetComponent<engine::Animation>();
    if (!anim) anim = object->AddComponent<engine::Animation>();
    anim->unscaledTime = true;
    engine::AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    for (auto property : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY})
        clip.Key("", property, 0, from).Key("", property, 0.6f * length, peak).Key("", property, length, to);
    anim->AddClip(std::move(clip));
    return anim;
}

engine::Slider* ChargeSlider(GameObject* parent, Vec2 position, Vec2 size) {
    engine::Slider* slider = HudBar(parent, "ChargeSlider", kCentre, position, size, kCharge, {6, 6, 6, 6});
    Picture(&slider->gameObject(), "Pips", "charge_pips", {}, size);
    slider->SetValue(0, false);
    return slider;
}

void BuildBlock(IGUIBoosterPanel::Block& block, GameObject* panel, std::string name, std::string videoName,
                std::string_view icon, float x) {
    GameObject* holder = engine::CreateRect(panel, name, kCentre, {x, 110}, {260, 300});
    block.holder = holder;
    ScaleClip(holder, IGUIBoosterPanel::kFullClip, 1, 1.15f, 1, 0.35f);
    block.buyBtn = RoundButton(holder, "_buy" + name + "Btn", icon, {0, 30}, 170);
    GameObject* button = &block.buyBtn->gameObject();
    block.anim = ScaleClip(button, IGUIBoosterPanel::kHideClip, 1, 1.1f, 0, IGUIBoosterPanel::kHideClipLength);
    GameObject* badge = &Picture(button, "Badge", "badge", {62, 62}, {60, 60})->gameObject();
    block.stockText = Label(badge, "_" + name + "Text", "0", 30, {-2, 2}, {56, 40}, Color::White());
    block.textNEW = Label(button, "_" + name + "TextNEW", StringExtensions::Localize("USE"), 30, {0, -56}, {150, 40});
    block.buyBtnNEW = &block.textNEW->gameObject();
    block.slider = ChargeSlider(holder, {0, -80}, {180, 40});
    block.coin = &Picture(holder, "_" + name + "Coin", "coin", {-44, -126}, {44, 44})->gameObject();
    // Left-aligned from just right of the coin, so that no number runs into it.
    block.priceText = Label(holder, "_" + name + "Price", "0", 36, {44, -126}, {120, 46});
    block.priceText->alignment = engine::TextAnchor::MiddleLeft;
    block.videoBtn = RoundButton(holder, std::move(videoName), "icon_video", {104, -30}, 80);
    block.videoBtn->gameObject().SetActive(false);
}

void BuildNoVideo(IGUIBoosterPanel& panel, GameObject* root) {
    GameObject* holder = engine::CreateRect(root, "NoVideo");
    engine::RectOf(*holder).Stretch();
    engine::Image* dim = engine::CreateImage(holder, "Dim", "", "", kCentre, {}, {10, 10}, {0, 0, 0, 0.45f});
    engine::RectOf(dim->gameObject()).Stretch();
    engine::Image* window = engine::CreateImage(holder, "Window", "Interface", "panel", kCentre, {}, {560, 300});
    window->type = engine::ImageType::Sliced;
    window->border[0] = window->border[1] = window->border[2] = window->border[3] = 60;
    Label(&window->gameObject(), "Text", StringExtensions::Localize("NO VIDEO"), 40, {0, 50}, {480, 60});
    panel.ButNoVideoClose =
        engine::CreateButton(&window->gameObject(), "ButNoVideoClose", "OK", kCentre, {0, -70}, {200, 90}, kCharge).button;
    holder->SetActive(false);
    panel.NoVideo = holder;
}

void BuildBoostersTutorial(GUIView& view, IGUIBoosterPanel& panel, GameObject* root, engine::Image* shade) {
    GameObject* object = engine::CreateRect(root, "TutorialBoosters");
    engine::RectOf(*object).Stretch();
    engine::Image* window = engine::CreateImage(object, "window", "Interface", "panel", kCentre, {0, 318}, {760, 76});
    window->type = engine::ImageType::Sliced;
    window->border[0] = window->border[1] = window->border[2] = window->border[3] = 30;
    Label(&window->gameObject(), "Text", StringExtensions::Localize("USE YOUR FREE BOOSTERS"), 38, {}, {720, 56});
    window->gameObject().SetActive(false);

    // The lesson decides at activation whether it runs: everything must be in place by then.
    object->SetActive(false);
    auto* tutorial = object->AddComponent<TutorialBoosters>();
    tutorial->window = &window->gameObject();
    tutorial->block = &shade->gameObject();
    tutorial->objGO = view.goBtn ? &view.goBtn->gameObject() : nullptr;
    tutorial->goAnim = panel.goBtn;
    tutorial->panel = &panel;
    object->SetActive(true);
}

}  // namespace

void BuildBoosterPanel(GUIView& view, GameObject* root) {
    GameObject* object = engine::CreateRect(root, "BoosterPanel");
    engine::RectOf(*object).Stretch();
    auto* panel = object->AddComponent<IGUIBoosterPanel>();
    view.container->interface_Boosters = panel;
    object->AddComponent<BoosterVideoOffers>()->panel = panel;
    // The boosters lesson's shade lies under the panel's blocks, so that only they take the pointer.
    engine::Image* boostersShade =
        engine::CreateImage(object, "TutorialBoostersBlock", "", "", kCentre, {}, {10, 10}, {0, 0, 0, 0.35f});
    engine::RectOf(boostersShade->gameObject()).Stretch();
    boostersShade->gameObject().SetActive(false);

    engine::Image* back = engine::CreateImage(object, "_back", "Interface", "panel", kCentre, {0, 100}, {780, 360});
    back->type = engine::ImageType::Sliced;
    back->border[0] = back->border[1] = back->border[2] = back->border[3] = 60;
    panel->_back = &back->gameObject();
    panel->backAnim = ScaleClip(panel->_back, IGUIBoosterPanel::kHideClip, 1, 1.05f, 0, IGUIBoosterPanel::kHideClipLength);
    BuildBlock(panel->restore, object, "Restore", "VIDEOReviveBtn", "icon_repair", -190);
    BuildBlock(panel->berserker, object, "Berserker", "VIDEOBerserkerBtn", "icon_berserk", 190);
    panel->_back->SetActive(false);
    panel->restore.holder->SetActive(false);
    panel->berserker.holder->SetActive(false);
    if (view.goBtn) panel->goBtn = ScaleClip(&view.goBtn->gameObject(), IGUIBoosterPanel::kGoClip, 0.6f, 1.08f, 1, 0.3f);

    // The tutorial's shade lies under the revive button, its hint above it and below the HUD's counters.
    GameObject* tutorialObject = engine::CreateRect(object, "TutorialRevive");
    engine::RectOf(*tutorialObject).Stretch();
    auto* tutorial = tutorialObject->AddComponent<TutorialRevive>();
    engine::Image* shade = engine::CreateImage(tutorialObject, "back", "", "", kCentre, {}, {10, 10}, {0, 0, 0, 0.55f});
    engine::RectOf(shade->gameObject()).Stretch();
    tutorial->back = &shade->gameObject();

    panel->_buyReviveBtn = RoundButton(object, "_buyReviveBtn", "icon_revive", {0, 20}, 220);
    GameObject* revive = &panel->_buyReviveBtn->gameObject();
    panel->reviveAnim = ScaleClip(revive, IGUIBoosterPanel::kReviveClip, 0, 1.1f, 1, 0.35f);
    panel->_reviveText = Label(revive, "_reviveText", "0", 44, {0, -140}, {220, 56}, Color::White());
    revive->transform().SetLocalScale({0, 0});
    revive->SetActive(false);

    tutorial->window = &Label(tutorialObject, "window", StringExtensions::Localize("TAP TO REVIVE"), 52, {0, 175}, {800, 70},
                              Color::White())->gameObject();
    tutorial->revive = panel->_buyReviveBtn;
    // The panel's object holds the revive button; its scope is on only while the lesson freezes the game.
    tutorial->scope = object->AddComponent<engine::FocusScope>();
    tutorial->scope->firstSelected = panel->_buyReviveBtn;
    tutorial->scope->SetEnabled(false);
    tutorial->reviveAnim = panel->reviveAnim;
    tutorial->back->SetActive(false);
    tutorial->window->SetActive(false);

    BuildNoVideo(*panel, object);
    BuildBoostersTutorial(view, *panel, object, boostersShade);
}
