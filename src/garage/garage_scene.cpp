// Layout on the 1280x720 reference screen: back and the counters along the top left with the
// service buttons under them, the three area tabs top right, the open area's panel on the right
// and GO bottom right; the vehicle and the driver figure stand on the floor in the left half,
// which no button covers.
#include "garage/garage_scene.h"

#include "audio/audio_switches.h"
#include "combat/zor_template.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/garage_backdrop.h"
#include "garage/garage_logic.h"
#include "garage/garage_view.h"
#include "garage/premium_area.h"
#include "garage/tutorial_garage.h"
#include "garage/tutorial_garage_panels.h"
#include "garage/upgrades_area.h"
#include "progress/game_energy.h"
#include "ui/fit_height.h"
#include "ui/palette.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scale.h"
#include "ui/widgets.h"

#include <string>

// Declared by hand instead of through a header, so the signature has to match the definition or
// linking fails. The forward declaration is enough here, as only a pointer is passed on to the
// view.
class ICustomizationView;
ICustomizationView* BuildCustomizationArea(engine::GameObject* areaRoot);

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kSand{0.98f, 0.85f, 0.60f, 1};
constexpr Color kGoGreen{0.30f, 0.69f, 0.24f, 1};
constexpr Color kTab{0.96f, 0.80f, 0.45f, 1};
constexpr Color kDusk{0.36f, 0.25f, 0.22f, 1};

// Half the height of the view: from the starting position the camera sees y -12 to 12, so the
// floor's top at -11 lies one unit above the lower edge. At 16:9 the view is about 42.7 units
// wide.
constexpr float kCameraSize = 12;
// The car's origin is its hull; at the spawn point's scale its wheels hang 4.5 units below,
// onto the lift's deck.
constexpr engine::Vec3 kSpawnPoint{kGarageLiftX, kGarageLiftTop + 4.5f, 0};
// Vehicles become children of the spawn point, so this multiplies the local scale each one is
// given there.
constexpr float kSpawnScale = 1.6f;
// The y repeats kGarageFloorTop and the x that of the backdrop's shadow piece; the figure and its
// shadow have to be moved together.
constexpr engine::Vec3 kFigureAt{-14, -11, 0};
constexpr float kFigureScale = 1.6f;
// Canvas units from the top to below the area tabs, and from the bottom to above GO.
constexpr float kAreaTop = 130;
constexpr float kAreaBottom = 160;

engine::Text* Label(GameObject* parent, std::string name, std::string_view text, float size, Vec2 anchor, Vec2 position,
                    Vec2 box, Color color = kInk) {
    return CreateLabel(parent, std::move(name), text, size, anchor, position, box, engine::TextAnchor::MiddleCenter, color);
}

// A round button with an icon and, under it, a caption.
engine::Button* IconButton(GameObject* parent, std::string name, std::string_view icon, std::string_view key,
                           Vec2 anchor, Vec2 position, float size) {
    engine::Image* face = engine::CreateImage(parent, std::move(name), "HUD", "btn_round", anchor, position, {size, size});
    // The button sits on the same object as its face, and the face is the graphic that shows its
    // states.
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    CreatePicture(&face->gameObject(), "Icon", "Garage", icon, {0.5f, 0.5f}, {-2, 2}, {size * 0.6f, size * 0.6f});
    // An empty key means no caption, as for the back button.
    if (!key.empty()) {
        // Narrower than the row's 110-unit pitch, so that neighbouring captions never touch.
        engine::Text* caption = Label(&face->gameObject(), "Caption", StringExtensions::Localize(key), 20, {0.5f, 0},
                                      {0, -14}, {size + 24, 26}, kCream);
        // A translation too long for the box, 100 units under a 76-unit button, is set smaller
        // instead of running over.
        caption->bestFit = true;
    }
    return button;
}

// A counter plate: an icon, a number, and optionally a "+" button on its right end.
engine::Text* Counter(GameObject* parent, std::string name, std::string_view icon, Vec2 position, float width,
                      engine::Ref<engine::Button>* plus, GameObject** holder = nullptr) {
    // The name is copied here, not moved, because the number and the plus button below build their
    // own names from it.
    engine::Image* plate = engine::CreateImage(parent, name, "HUD", "plate", {0, 1}, position, {width, 64});
    // With the pivot in the top left corner, position is where the plate begins: coins start at
    // 118 and are 200 wide, so they end at 318, 14 units before the fuel plate at 332.
    engine::RectOf(plate->gameObject()).pivot = {0, 1};
    plate->type = engine::ImageType::Sliced;
    // The outer 28 units on each side keep their shape, so plates of different widths have the
    // same rounded ends.
    for (float& b : plate->border) b = 28;
    // The plate is only for show and must not catch clicks.
    plate->raycastTarget = false;
    GameObject* obj = &plate->gameObject();
    CreatePicture(obj, "Icon", "HUD", icon, {0, 0.5f}, {34, 0}, {52, 52});
    // With a plus button the number sits 18 units further left, at -4 instead of 14, to stay clear
    // of it. The box is 110 narrower than the plate, which leaves 110 units on the fuel counter's
    // 220.
    engine::Text* value = Label(obj, name == "Fuel" ? "Fuel_counter_text" : name + "Text", "0", 34, {0.5f, 0.5f}, {plus ? -4.0f : 14.0f, 0}, {width - 110, 50});
    if (plus) {
        engine::ButtonParts add = engine::CreateButton(obj, name + "Plus", "+", {1, 0.5f}, {-30, 0}, {50, 50}, kGoGreen);
        add.label->SetColor(kCream);
        *plus = add.button;
    }
    if (holder) *holder = obj;
    return value;
}

engine::Button* AreaTab(GameObject* parent, std::string name, std::string_view icon, std::string_view key, float x,
                        GarageView& view) {
    engine::ButtonParts tab = engine::CreateButton(parent, std::move(name), "", {1, 1}, {x, -66}, {200, 84}, kTab);
    GameObject* obj = tab.object;
    engine::Image* pointer = engine::CreateImage(obj, "Pointer", "Garage", "pointer", {0.5f, 0}, {0, -4}, {152, 20});
    pointer->raycastTarget = false;
    pointer->gameObject().SetActive(false);
    // The order of the AreaTab calls becomes the order of this list: upgrades, clothes, premium,
    // in step with the 0, 1 and 2 the model passes to SetButtonPointer.
    view._btnPointerList.push_back(&pointer->gameObject());
    CreatePicture(obj, "Icon", "Garage", icon, {0, 0.5f}, {38, 2}, {52, 52});
    tab.label->SetText(StringExtensions::Localize(key));
    tab.label->fontSize = 26;
    tab.label->wrap = false;
    tab.label->bestFit = true;
    engine::RectTransform& rt = engine::RectOf(tab.label->gameObject());
    // Between the icon and the tab's rounded rim.
    rt.Place({0.5f, 0.5f}, {24, 0}, {118, 60});
    return tab.button;
}

GameObject* CreateLoadingOverlay(GameObject* root) {
    engine::Image* cover = engine::CreateImage(root, "Preloader", "", "", {0.5f, 0.5f}, {}, {100, 100}, kSand);
    // Spreads the cover over the whole canvas, so the 100 by 100 given at creation does not last.
    engine::RectOf(cover->gameObject()).Stretch();
    GameObject* obj = &cover->gameObject();
    engine::Image* spinner = engine::CreateImage(obj, "Spinner", "Interface", "spinner", {0.5f, 0.5f}, {0, 40}, {96, 96});
    spinner->gameObject().AddComponent<TweenRotation>()->Speed = {0, 0, -270};
    Label(obj, "Text", StringExtensions::Localize("LOADING"), 44, {0.5f, 0.5f}, {0, -60}, {600, 70});
    return obj;
}

// Under the area tabs, above GO; on a short canvas (a wide window) the area shrinks to fit between.
GameObject* AreaRoot(GameObject* canvas, std::string name) {
    // On the 720-unit reference height the two margins leave 430 units, less than the 460 asked
    // for here, which is why the height has to be fitted.
    GameObject* root = engine::CreateRect(canvas, std::move(name), {1, 1}, {-20, -kAreaTop}, {600, 460});
    // Makes the position above that of the top right corner, 20 units in from the canvas edge.
    engine::RectOf(*root).pivot = {1, 1};
    auto* fit = root->AddComponent<FitHeight>();
    fit->above = kAreaTop;
    fit->below = kAreaBottom;
    return root;
}

void BuildGarageWorld(GarageView& view) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The camera stands 10 units away from the sprites, which lie at z 0.
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = kDusk;
    view._camera = camera;

    BuildGarageBackdrop();
    // The garage model looks this object up by name. If the two names differ, vehicles get no
    // parent here and lose both the place and the scale set below.
    GameObject* spawn = GameObject::Create("CarSpawnPoint");
    spawn->transform().SetPosition(kSpawnPoint);
    spawn->transform().SetLocalScale({kSpawnScale, kSpawnScale});
    GameObject* figure = BuildShopZor();
    figure->transform().SetPosition(kFigureAt);
    figure->transform().SetLocalScale({kFigureScale, kFigureScale});
}

// Returns the fuel counter, which the garage tour lifts.
GameObject* BuildGarageButtons(GameObject* root, GarageView& view) {
    GameObject* counters = nullptr;
    view._backButton = IconButton(root, "Back", "icon_back", "", {0, 1}, {60, -56}, 84);
    view._currencyText = Counter(root, "Currency", "coin", {118, -24}, 200, nullptr);
    // This is the one counter with a plus button; its plate is also kept, for the infinity sign
    // below and as the return value.
    view._fuelText = Counter(root, "Fuel", "icon_fuel", {332, -24}, 220, &view._addFuelButton, &counters);
    engine::Image* infinity = CreatePicture(counters, "Infinity", "HUD", "icon_infinity", {0.5f, 0.5f}, {-4, 0}, {80, 44});
    // Starts hidden and is handed to the view, which holds both it and the fuel number it covers.
    infinity->gameObject().SetActive(false);
    view._infinityImage = &infinity->gameObject();
    GameObject* candies = nullptr;
    // Under the counters, beside the wheel they are spent on.
    view._candiesText = Counter(root, "Candies", "candy", {450, -128}, 130, nullptr, &candies);
    view._candyBadge = candies;

    view._upgButton = AreaTab(root, "Upgrades", "icon_upgrades", "UPGRADES", -530, view);
    view._custButton = AreaTab(root, "Clothes", "icon_clothes", "CLOTHES", -322, view);
    view._premiumBtn = AreaTab(root, "Premium", "icon_premium", "PREMIUM", -114, view);
    // The x values given to the tabs are their centres, so the pivot has to be the middle. Tabs
    // 200 wide at -530, -322 and -114 stand 8 units apart, and the last ends 14 units from the
    // right edge.
    for (auto& tab : {view._upgButton, view._custButton, view._premiumBtn})
        engine::RectOf(tab->gameObject()).pivot = {0.5f, 0.5f};

    // The four service buttons stand at x 60, 170, 280 and 390. A change of this pitch has to be
    // matched by the caption width in IconButton.
    view._achButton = IconButton(root, "Achievements", "icon_trophy", "ACHIEVEMENTS", {0, 1}, {60, -160}, 76);
    view._scoreButton = IconButton(root, "Leaderboards", "icon_leaderboard", "LEADERS", {0, 1}, {170, -160}, 76);
    view._mailBtn = IconButton(root, "Mail", "icon_mail", "MAIL", {0, 1}, {280, -160}, 76);
    engine::Image* marker = CreatePicture(&view._mailBtn->gameObject(), "Marker", "HUD", "badge", {1, 1}, {-10, -10}, {30, 30});
    view._mailMarker = &marker->gameObject();
    view._btnFortune = IconButton(root, "Fortune", "icon_wheel", "FORTUNE", {0, 1}, {390, -160}, 76);
    // The wheel is its own scene; without it the button would lead nowhere.
    if (!engine::Engine::Get().scenes().HasScene(FortuneOpener::kSceneName)) view._btnFortune->gameObject().SetActive(false);

    engine::ButtonParts go = engine::CreateButton(root, "GoButton", StringExtensions::Localize("GO"), {1, 0}, {-180, 96},
                                                  {300, 110}, kGoGreen);
    go.label->SetColor(kCream);
    go.label->fontSize = 56;
    go.label->wrap = false;
    go.label->bestFit = true;
    auto* pulse = go.object->AddComponent<TweenScale>();
    pulse->EndScale = {1.05f, 1.05f, 1};
    pulse->_Time = 0.7f;
    view._goButton = go.button;
    CreatePicture(go.object, "FuelIcon", "HUD", "icon_fuel", {0.5f, 0}, {-26, -20}, {32, 32});
    // The price of a start is read from the energy settings once, while the scene is built, and
    // does not follow later changes.
    Label(go.object, "FuelCost", "- " + std::to_string(GameEnergy::instance().energyConfig.eachStart), 26, {0.5f, 0},
          {22, -20}, {80, 32}, kCream);

    auto* scope = root->AddComponent<engine::FocusScope>();
    // Keyboard or gamepad focus begins on GO, and cancel takes the same way as Escape through the
    // view.
    scope->firstSelected = go.button;
    GarageView* target = &view;
    // The callback keeps a bare pointer, so the view has to live as long as this scope does; both
    // belong to the garage scene.
    scope->onCancel.Add([target] { target->OnEscape(); });
    return counters;
}

void BuildGarage(engine::Scene&) {
    ApplyStoredAudioSwitches();
    // The captions below are taken as the scene is built.
    StringExtensions::UseChosenLanguage();
    // Made first, because the world and the buttons store their camera, texts and buttons in it as
    // they are built.
    GarageView* view = GameObject::Create("GarageView")->AddComponent<GarageView>();
    BuildGarageWorld(*view);

    engine::Canvas* canvas = engine::CreateCanvas("Canvas");
    view->_canvas = canvas;
    GameObject* root = &canvas->gameObject();
    GameObject* upgradesArea = AreaRoot(root, "UpgradesArea");
    GameObject* clothesArea = AreaRoot(root, "ClothesArea");
    // The areas' views are stored before GarageLogic can start, since its Start finds the view in
    // the scene and passes these three pointers to the model.
    view->upgradesView = BuildUpgradesArea(upgradesArea);
    view->customizationView = BuildCustomizationArea(clothesArea);
    view->premiumView = BuildPremiumArea(AreaRoot(root, "PremiumArea"));
    GameObject* fuelCounter = BuildGarageButtons(root, *view);

    auto* logic = GameObject::Create("GarageLogic")->AddComponent<GarageLogic>();
    view->_garageLogic = logic;
    // The tour points at the real buttons and panels, so it is filled in only after they exist. It
    // shares the loading cover with the logic, which switches that off.
    TutorialGarage* tour = BuildTutorialGarage(root);
    logic->_preloader = CreateLoadingOverlay(root);
    tour->preloader = logic->_preloader;
    tour->garageLogic = logic;
    tour->btnFortune = view->_btnFortune;
    tour->btnUpgrades = view->_upgButton;
    tour->panelUpgrades = upgradesArea;
    tour->btnClothing = view->_custButton;
    tour->panelCustomization = clothesArea;
    tour->fuelObj = fuelCounter;
    tour->btnGO = view->_goButton;
}

}  // namespace

// Only records the builder under the scene's name; nothing is created until that scene is loaded.
void RegisterGarageScene() { engine::Engine::Get().scenes().RegisterScene("Garage", BuildGarage); }
