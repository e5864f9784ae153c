// The HUD's layout on a 1280x720 reference screen: bars and progress along the top, coins and
// pause at the top right, the two big thumb buttons in the bottom corners, the pause panel and
// the result window in the middle with the friends' scores at its right. Each element is anchored
// to its edge of the window and keeps its own place (engine/ui/screen_layout.h).
#include "race/gui_scene.h"

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "meta/friends/friends_panels.h"
#include "race/gui_booster_panel_scene.h"
#include "race/gui_fly_icon.h"
#include "race/gui_logic.h"
#include "race/gui_view.h"
#include "race/hud_bar.h"
#include "race/i_gui_container.h"
#include "race/i_gui_controlls_button.h"
#include "race/i_gui_controlls_messenger.h"
#include "race/touch_buttons.h"
#include "ui/loader_canvas.h"
#include "ui/palette.h"
#include "ui/widgets.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kHud = "HUD";
constexpr Color kHealth{0.44f, 0.75f, 0.23f, 1};
constexpr Color kRecharge{0.27f, 0.62f, 0.88f, 1};
constexpr Color kBerserk{0.94f, 0.42f, 0.17f, 1};
constexpr Color kRockets{0.84f, 0.27f, 0.25f, 1};
constexpr Color kProgress{0.97f, 0.77f, 0.19f, 1};
constexpr Color kBossHealth{0.84f, 0.27f, 0.25f, 1};
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
// Big enough for a thumb on a phone held sideways, small and see-through enough to leave the
// road in the bottom corners readable.
constexpr float kThumbButton = 150;
constexpr float kThumbInset = 100;
constexpr Color kThumbFace{1, 1, 1, 0.7f};
constexpr float kPanelButton = 120;

engine::Image* Picture(GameObject* parent, std::string name, std::string_view sprite, Vec2 anchor, Vec2 position,
                       Vec2 size) {
    return CreatePicture(parent, std::move(name), kHud, sprite, anchor, position, size);
}

// An element of the HUD that keeps its own place: nothing else of the HUD may cover it.
GameObject* Slot(GameObject* element) {
    element->AddComponent<engine::LayoutSlot>();
    return element;
}

GameObject* Stretched(GameObject* parent, std::string name) {
    GameObject* object = engine::CreateRect(parent, std::move(name));
    engine::RectOf(*object).Stretch();
    return object;
}

// A round button with an icon on it.
engine::Button* RoundButton(GameObject* parent, std::string name, std::string_view icon, Vec2 anchor, Vec2 position,
                            float size) {
    engine::Image* face = engine::CreateImage(parent, std::move(name), kHud, "btn_round", anchor, position, {size, size});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    if (!icon.empty()) Picture(&face->gameObject(), "Icon", icon, kCentre, {-3, 2}, {size * 0.56f, size * 0.56f});
    return button;
}

// Grows the bar out of nothing when its booster starts; shrinks it back when the booster ends.
engine::Animation* GrowingBar(engine::Slider* slider) {
    GameObject& object = slider->gameObject();
    auto* anim = object.AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.name = GUIView::kBarClip;
    clip.length = 0.25f;
    clip.Key("", engine::AnimProperty::ScaleY, 0, 0).Key("", engine::AnimProperty::ScaleY, 0.25f, 1);
    anim->AddClip(std::move(clip));
    object.transform().SetLocalScale({1, 0});
    slider->SetValue(0, false);
    return anim;
}

// Slides the race's widgets off the screen: the top row up, the thumb buttons down.
// On game time: while the game stands (the pause) the race's widgets stand where they are.
engine::Animation* InterfaceAnimation(GameObject* interface) {
    auto* anim = interface->AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.name = GUIView::kInterfaceClip;
    clip.length = 1;
    clip.Key("Top", engine::AnimProperty::PositionY, 0, 0).Key("Top", engine::AnimProperty::PositionY, 0.35f, 300);
    clip.Key("Controls", engine::AnimProperty::PositionY, 0, 0)
        .Key("Controls", engine::AnimProperty::PositionY, 0.35f, -360);
    anim->AddClip(std::move(clip));
    return anim;
}

// A window popping in from a smaller size when it is shown.
engine::Animation* PopIn(GameObject* window, std::string name) {
    auto* anim = window->AddComponent<engine::Animation>();
    anim->unscaledTime = true;
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = 0.3f;
    for (auto property : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY})
        clip.Key("", property, 0, 0.6f).Key("", property, 0.2f, 1.08f).Key("", property, 0.3f, 1);
    anim->AddClip(std::move(clip));
    anim->playAutomatically = std::move(name);
    return anim;
}

GameObject* Window(GameObject* parent, std::string name, Vec2 size) {
    GameObject* holder = Stretched(parent, std::move(name));
    engine::Image* dim = engine::CreateImage(holder, "Dim", "", "", kCentre, {}, {10, 10}, {0, 0, 0, 0.45f});
    engine::RectOf(dim->gameObject()).Stretch();
    engine::Image* panel = engine::CreateImage(holder, "Window", "Interface", "panel", kCentre, {}, size);
    panel->type = engine::ImageType::Sliced;
    panel->border[0] = panel->border[1] = panel->border[2] = panel->border[3] = 60;
    holder->SetActive(false);
    return &panel->gameObject();
}

void BuildTop(GUIView& view, GameObject* top) {
    view.healthIcons[0] = Slot(&Picture(top, "CarIcon", "icon_car", kTopLeft, {70, -58}, {96, 72})->gameObject());
    view.healthIcons[1] = Slot(&Picture(top, "DriverIcon", "icon_driver", kTopLeft, {70, -58}, {72, 72})->gameObject());
    view.healthIcons[1]->SetActive(false);
    view.healthSlider = HudBar(top, "HealthBar", kTopLeft, {265, -58}, {260, 46}, kHealth);
    Slot(&view.healthSlider->gameObject());

    struct Small {
        const char* name;
        const char* icon;
        Color color;
        engine::Slider** slider;
    };
    const Small smalls[] = {
        {"RefreshBar", "icon_repair", kRecharge, &view.refreshSlider},
        {"BerserkerBar", "icon_berserk", kBerserk, &view.berserkerSlider},
        {"RocketsBar", "icon_rockets", kRockets, &view.rocketsSlider},
    };
    float y = -110;
    for (const Small& s : smalls) {
        *s.slider = HudBar(top, s.name, kTopLeft, {285, y}, {220, 32}, s.color);
        Slot(&(*s.slider)->gameObject());
        Picture(&(*s.slider)->gameObject(), "Icon", s.icon, {0, 0.5f}, {-26, 0}, {40, 40});
        y -= 42;
    }
    view.refreshSlider->SetValue(0, false);
    view.refreshSlider->gameObject().SetActive(false);
    view.berserkerAnim = GrowingBar(view.berserkerSlider);
    view.rocketsAnim = GrowingBar(view.rocketsSlider);

    view.gameProgressPanel = Slot(engine::CreateRect(top, "GameProgress", kTop, {-20, -52}, {390, 40}));
    view.playerSlider = HudBar(view.gameProgressPanel, "PlayerSlider", kCentre, {}, {390, 40}, kProgress);
    view.playerSlider->SetValue(0, false);
    Picture(view.gameProgressPanel, "Finish", "flag", {1, 0.5f}, {18, 16}, {44, 56});
    view.bestPositionTransform =
        &Picture(&view.playerSlider->gameObject(), "BestPosition", "marker_best", {0, 0.5f}, {0, 34}, {34, 44})->gameObject();
    view.bestPositionTransform->SetActive(false);
    engine::Image* head = Picture(&view.playerSlider->gameObject(), "Player", "icon_driver", {0, 0.5f}, {}, {52, 52});
    view.playerSlider->handleRect = &engine::RectOf(head->gameObject());

    // Below the progress bar, clear of the counters at the right; the boss's drawing marks it.
    view.bossSlider = HudBar(top, "BossBar", kTop, {40, -112}, {380, 34}, kBossHealth);
    Slot(&view.bossSlider->gameObject());
    CreatePicture(&view.bossSlider->gameObject(), "Icon", "Enemies", "boss_hull_3", {0, 0.5f}, {-34, 0}, {64, 56});
    view.bossSlider->gameObject().SetActive(false);

    view.endlessProgressPanel = Slot(engine::CreateRect(top, "EndlessProgress", kTop, {0, -56}, {420, 90}));
    Picture(view.endlessProgressPanel, "Plate", "plate", kCentre, {0, -4}, {330, 104});
    view.currentScoreText = CreateLabel(view.endlessProgressPanel, "CurrentScore", "0", 52, kCentre, {0, 10}, {400, 60});
    Picture(view.endlessProgressPanel, "BestIcon", "marker_best", kCentre, {-70, -34}, {26, 34});
    view.bestScoreText = CreateLabel(view.endlessProgressPanel, "BestScore", "0", 28, kCentre, {20, -34}, {160, 36},
                               engine::TextAnchor::MiddleLeft);
    view.endlessProgressPanel->SetActive(false);

    // Counters sit on plates so they read on every background, the night sky too.
    GameObject* coins = Slot(engine::CreateRect(top, "Coins", kTopRight, {-262, -58}, {256, 80}));
    Picture(coins, "CurrencyPlate", "plate", kCentre, {}, {256, 80});
    Picture(coins, "Coin", "coin", kCentre, {-80, 0}, {64, 64});
    view.currencyText = CreateLabel(coins, "Currency", "0", 48, kCentre, {35, 0}, {160, 64}, engine::TextAnchor::MiddleLeft);
    view.CandyBar = Slot(engine::CreateRect(top, "CandyBar", kTopRight, {-302, -124}, {150, 56}));
    Picture(view.CandyBar, "Plate", "plate", kCentre, {-4, 0}, {184, 58});
    Picture(view.CandyBar, "Candy", "candy", {0, 0.5f}, {-12, 0}, {52, 52});
    view.CandyText = CreateLabel(view.CandyBar, "CandyText", "0", 36, kCentre, {10, 0}, {100, 50}, engine::TextAnchor::MiddleLeft);
    view.CandyBar->SetActive(false);
    view.pauseBtnOff = RoundButton(top, "Pause", "icon_pause", kTopRight, {-72, -70}, 110);
    Slot(&view.pauseBtnOff->gameObject());
}

void BuildControls(GUIView& view, GameObject* controls) {
    auto* messenger = controls->AddComponent<IGUIControllsMessenger>();
    auto thumb = [&](std::string name, std::string_view icon, Vec2 anchor, Vec2 position) {
        engine::Image* face =
            engine::CreateImage(controls, std::move(name), kHud, "btn_round", anchor, position, {kThumbButton, kThumbButton});
        face->SetColor(kThumbFace);
        Picture(&face->gameObject(), "Icon", icon, kCentre, {-3, 3}, {kThumbButton * 0.56f, kThumbButton * 0.56f})
            ->SetColor(kThumbFace);
        Slot(&face->gameObject());
        return face->gameObject().AddComponent<IGUIControllsButton>();
    };
    messenger->buttonJump = thumb("Jump", "icon_jump", {0, 0}, {kThumbInset, kThumbInset});
    messenger->buttonFire = thumb("Fire", "icon_fire", {1, 0}, {-kThumbInset, kThumbInset});
    messenger->BindButtons();
    view.container->interface_Controls = messenger;
    controls->AddComponent<engine::CanvasGroup>();
    controls->AddComponent<TouchButtons>();
}

GuiFlyIcon* FlyingIcon(GameObject* root, std::string name, std::string_view sprite, Vec2 anchor, Vec2 slot) {
    engine::Image* icon = Picture(root, std::move(name), sprite, anchor, slot, {56, 56});
    auto* fly = icon->gameObject().AddComponent<GuiFlyIcon>();
    icon->gameObject().SetActive(false);
    return fly;
}

void BuildPause(GUIView& view, GameObject* root) {
    GameObject* window = Window(root, "PausePanel", {600, 520});
    view.pausePanel = window->parent();
    PopIn(window, "PausePanelShow");
    CreateLabel(window, "Title", StringExtensions::Localize("PAUSE"), 54, kTop, {0, -60}, {360, 70});
    view.settingsBtn = RoundButton(window, "Settings", "", {0, 1}, {70, -70}, 90);
    CreatePicture(&view.settingsBtn->gameObject(), "Icon", "Menu", "icon_settings", kCentre, {-2, 2}, {54, 54});
    view.planText = CreateLabel(window, "Day", "", 34, kTop, {0, -118}, {500, 44});

    view.fuelBtn = RoundButton(window, "Fuel", "icon_fuel", kCentre, {-150, 50}, 100);
    view.pauseFuelText = CreateLabel(window, "FuelText", "0", 44, kCentre, {-40, 50}, {120, 60}, engine::TextAnchor::MiddleLeft);
    view.infinityIcon = &Picture(window, "Infinity", "icon_infinity", kCentre, {-20, 50}, {100, 60})->gameObject();

    auto switchButton = [&](GUIView::SwitchButton& s, std::string name, std::string_view on, std::string_view off,
                            float x) {
        s.button = RoundButton(window, std::move(name), "", kCentre, {x, 50}, 100);
        s.icons[0] = &Picture(&s.button->gameObject(), "On", on, kCentre, {-2, 2}, {58, 58})->gameObject();
        s.icons[1] = &Picture(&s.button->gameObject(), "Off", off, kCentre, {-2, 2}, {58, 58})->gameObject();
    };
    switchButton(view.music, "Music", "icon_music", "icon_music_off", 90);
    switchButton(view.sound, "Sound", "icon_sound", "icon_sound_off", 200);

    view.homeBtn = RoundButton(window, "Home", "icon_home", kCentre, {-170, -140}, kPanelButton);
    view.restartBtn = RoundButton(window, "Restart", "icon_restart", kCentre, {170, -140}, kPanelButton);
    view.resumeBtn = RoundButton(window, "Resume", "icon_play", kCentre, {0, -130}, 150);

    // Keys and the pad start on Resume; Escape (the back key) resumes too.
    auto* focus = view.pausePanel->AddComponent<engine::FocusScope>();
    focus->firstSelected = view.resumeBtn;
    engine::Button* resume = view.resumeBtn;
    focus->onCancel.Add([resume] { resume->Press(); });
}

void BuildResult(GUIView& view, GameObject* root) {
    constexpr Vec2 kWindow{720, 640};
    GameObject* window = Window(root, "ResultPanel", kWindow);
    view.resultPanel = window->parent();
    view.panelsAnimList.push_back(PopIn(window, "ResultPanelShow"));
    view.resultCaption = CreateLabel(window, "Caption", "", 50, kTop, {0, -62}, {600, 64});

    struct Row {
        const char* key;
        engine::Text** text;
    };
    const Row rows[] = {
        {"DISTANCE", &view.distancePaymentText},
        {"COLLECTED", &view.collectedPaymentText},
        {"KILLS", &view.enemyPaymentText},
    };
    float y = -130;
    for (const Row& row : rows) {
        CreateLabel(window, row.key, StringExtensions::Localize(row.key), 32, kTop, {-110, y}, {340, 44}, engine::TextAnchor::MiddleLeft);
        *row.text = CreateLabel(window, std::string(row.key) + " Value", "0", 34, kTop, {170, y}, {160, 44},
                          engine::TextAnchor::MiddleRight);
        y -= 48;
    }
    CreateLabel(window, "TOTAL", StringExtensions::Localize("TOTAL"), 40, kTop, {-110, y - 10}, {340, 56}, engine::TextAnchor::MiddleLeft);
    Picture(window, "Coin", "coin", kTop, {40, y - 10}, {50, 50});
    view.allPaymentText = CreateLabel(window, "Total", "0", 48, kTop, {170, y - 10}, {160, 56}, engine::TextAnchor::MiddleRight);

    view.distanceSlider = HudBar(window, "DistanceSlider", kCentre, {-20, -150}, {520, 36}, kProgress);
    view.distanceSlider->SetValue(0, false);
    Picture(&view.distanceSlider->gameObject(), "Finish", "flag", {1, 0.5f}, {20, 18}, {40, 52});
    view.playerAvatar = &Picture(&view.distanceSlider->gameObject(), "Avatar", "icon_driver", {0, 0.5f}, {0, 40}, {56, 56})->gameObject();
    view.thumbPosY = 40;

    view.endlessBest = engine::CreateRect(window, "EndlessBest", kCentre, {0, -150}, {520, 60});
    Picture(view.endlessBest, "BestIcon", "marker_best", kCentre, {-150, 0}, {40, 52});
    CreateLabel(view.endlessBest, "TextBestScore", "0", 44, kCentre, {30, 0}, {320, 60});
    view.endlessBest->SetActive(false);

    engine::Text* record = CreateLabel(window, "BestResult", StringExtensions::Localize("NEW RECORD!"), 40, kCentre,
                                 {0, -45}, {500, 52}, engine::TextAnchor::MiddleCenter, kBerserk);
    view.bestResultAnim = &record->gameObject();
    PopIn(view.bestResultAnim, "BestResultShow");
    view.bestResultAnim->SetActive(false);

    // Clear of the window's rim below and of the distance bar above.
    view.endhimeBtn = RoundButton(window, "Home", "icon_home", {0.5f, 0}, {0, 84}, kPanelButton);

    // Narrow enough to stay on a 4:3 screen beside the 720-wide window.
    constexpr Vec2 kStrip{180, 600};
    BuildFBScrollPanel(window, {kWindow.x / 2 + 6 + kStrip.x / 2, 0}, kStrip);

    // Keys and the pad reach the window's buttons and the strip's; home is the way on, Escape too.
    auto* focus = view.resultPanel->AddComponent<engine::FocusScope>();
    focus->firstSelected = view.endhimeBtn;
    engine::Button* home = view.endhimeBtn;
    focus->onCancel.Add([home] { home->Press(); });
}

void BuildGui(engine::Scene&) {
    engine::Canvas* canvas = engine::CreateCanvas(GUIView::kObjectName, {1280, 720}, 10);
    GameObject* root = &canvas->gameObject();
    auto* view = root->AddComponent<GUIView>();
    view->guiCanvas = canvas;
    view->container = root->AddComponent<IGUIContainer>();

    GameObject* interface = Stretched(root, "Interface");
    BuildTop(*view, Stretched(interface, "Top"));
    BuildControls(*view, Stretched(interface, "Controls"));
    view->interfaceAnim = InterfaceAnimation(interface);

    // Each icon lands on the picture of what it filled.
    view->RefreshIco = FlyingIcon(root, "RefreshIco", "icon_repair", kTopLeft, {149, -110});
    view->BerserkIco = FlyingIcon(root, "BerserkIco", "icon_berserk", kTopLeft, {149, -152});
    view->RocketsIco = FlyingIcon(root, "RocketsIco", "icon_rockets", kTopLeft, {149, -194});
    view->CandyIco = FlyingIcon(root, "CandyIco", "candy", kTopRight, {-389, -124});

    view->goBtn = engine::CreateButton(root, "GO", StringExtensions::Localize("GO"), {0.5f, 0}, {0, 150}, {340, 130},
                                       kHealth).button;
    Slot(&view->goBtn->gameObject())->SetActive(false);
    BuildBoosterPanel(*view, root);
    // Before the start the keys and the pad land on GO; the back key stops, as in the race.
    view->boosterScope = root->AddComponent<engine::FocusScope>();
    view->boosterScope->firstSelected = view->goBtn;
    view->boosterScope->onCancel.Add([view] { view->OnBoosterPanelBack(); });
    view->boosterScope->SetEnabled(false);

    BuildPause(*view, root);
    BuildResult(*view, root);
    CreateLoaderCanvas();
}

}  // namespace

void RegisterGuiScene() { engine::Engine::Get().scenes().RegisterScene(GUILogic::kSceneName, BuildGui); }
