// Layout on the 1280x720 reference screen: one 1060x600 window, within the 623 units of height a
// 21:9 screen leaves and the 1108 of width of a 4:3 one. The wheel fills its left part with the
// pointer on top; on the right the title, the coins, candies and boosters, the candy creature and
// the spin button under it; the prize pops up over the wheel's hub.
#include "meta/fortune/fortune_scene.h"

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_openers.h"
#include "garage/windows/window_widgets.h"
#include "meta/fortune/fortune.h"
#include "meta/fortune/fortune_clips.h"
#include "meta/fortune/fortune_sector.h"
#include "meta/fortune/fortune_view.h"
#include "meta/fortune/fortune_wheel_touch.h"
#include "meta/fortune/free_candy.h"
#include "ui/loader_canvas.h"
#include "ui/tween_scale.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;
using Type = FortuneSector::SectorType;

// Above the garage and its tour windows (10), under the dialog window (20).
constexpr int kSortingOrder = 15;
constexpr int kFocusOrder = 15;
constexpr Vec2 kWindow{1060, 600};
constexpr Vec2 kWheelAt{-240, -20};
constexpr float kWheelSize = 500;
// The amounts on the wide outer band, the icons nearer the hub.
constexpr float kIconRadius = 122, kAmountRadius = 190;
constexpr float kSideX = 275;
constexpr Vec2 kCreatureAt{kSideX, -22};
constexpr Vec2 kFreeCandyAt{kSideX + 175, -22};
constexpr Vec2 kCandyCounterAt{kSideX + 105, 170};

struct SectorRow {
    Type type;
    int amount;
    std::uint8_t weight;
};

// Clockwise from the top, as the wheel shows them at rest; weights out of 100.
constexpr std::array<SectorRow, 8> kSectors{{
    {Type::Coins, 100, 30},
    {Type::Berserk, 0, 10},
    {Type::Coins, 200, 20},
    {Type::Repair, 0, 12},
    {Type::Coins, 500, 6},
    {Type::Revive, 0, 8},
    {Type::Coins, 300, 12},
    {Type::Coins, 1000, 2},
}};

// Sector k's middle sits at 90 - 45k degrees on the wheel, so at wheel angle 0 the pointer on top
// shows the middle of sector 0 and the reference edge half a sector before it.
constexpr float kSectorPitch = 360.0f / kSectors.size();
constexpr float kZeroSectorAngle = kSectorPitch / 2;

const char* IconOf(Type type) {
    switch (type) {
        case Type::Coins: return "coin";
        case Type::Berserk: return "icon_berserk";
        case Type::Repair: return "icon_repair";
        case Type::Revive: return "icon_revive";
    }
    return "coin";
}

engine::Image* Sprite(GameObject* parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    engine::Image* image = engine::CreateImage(parent, std::move(name), "Fortune", sprite, kCentre, position, size);
    image->raycastTarget = false;
    return image;
}

// The turning face with one sector object per row, each with its prize drawn on it.
void BuildWheel(Fortune& fortune, GameObject* holder) {
    engine::Image* face = Sprite(holder, "Wheel", "wheel", {}, {kWheelSize, kWheelSize});
    GameObject* wheel = &face->gameObject();
    fortune.wheelTransform = wheel;
    for (std::size_t k = 0; k < kSectors.size(); ++k) {
        const SectorRow& row = kSectors[k];
        const float middle = 90 - kSectorPitch * static_cast<float>(k);
        GameObject* part = engine::CreateRect(wheel, "Sector" + std::to_string(k + 1), kCentre, {}, {10, 10});
        part->transform().SetLocalRotation(middle - 90);
        auto* sector = part->AddComponent<FortuneSector>();
        sector->fortune = &fortune;
        sector->staticPart = part;
        sector->sectorType = row.type;
        sector->amount = row.amount;
        fortune.sectors.push_back(sector);
        fortune.weight.push_back(row.weight);
        // Laid out upright on the top of the part: the part's turn carries them to their place.
        Picture(part, "Icon", IconOf(row.type), {0, kIconRadius}, {76, 76});
        const std::string amount = row.type == Type::Coins ? std::to_string(row.amount) : "x1";
        Label(part, "Amount", amount, 38, {0, kAmountRadius}, {116, 44}, engine::TextAnchor::MiddleCenter);
    }
}

void BuildWheelArea(Fortune& fortune, FortuneView& view, GameObject* panel) {
    GameObject* holder = engine::CreateRect(panel, "WheelHolder", kCentre, kWheelAt, {kWheelSize, kWheelSize});
    // Takes the wheel's presses and drags; draws nothing.
    engine::Image* hit = engine::CreateImage(holder, "WheelTouch", "", "", kCentre, {}, {kWheelSize, kWheelSize},
                                             {1, 1, 1, 0});
    engine::RectOf(hit->gameObject()).Stretch();
    auto* touch = hit->gameObject().AddComponent<FortuneWheelTouch>();
    touch->fortune = &fortune;
    touch->view = &view;
    BuildWheel(fortune, holder);

    engine::Image* glow = Sprite(holder, "ShowSector", "sector_glow", {}, {kWheelSize, kWheelSize});
    glow->SetColor({1, 1, 1, 0});
    view.showSector = fortune_clips::Blink(glow->gameObject());
    engine::Image* flash = Sprite(holder, "SpinStart", "flash", {}, {kWheelSize, kWheelSize});
    flash->SetColor({1, 1, 1, 0});
    view.spinStart = fortune_clips::Flash(flash->gameObject());
    engine::Image* lamps = Sprite(holder, "Lamps", "lamps", {}, {kWheelSize, kWheelSize});
    view.lamps = fortune_clips::Lamps(lamps->gameObject());
    Sprite(holder, "Hub", "hub", {}, {110, 110});
    Sprite(holder, "Pointer", "pointer", {0, kWheelSize / 2 - 6}, {68, 85});

    // The prize over the hub: one icon of the four and the amount.
    GameObject* prize = engine::CreateRect(holder, "Prize", kCentre, {0, 0}, {220, 220});
    prize->transform().SetLocalScale({0, 0});
    engine::Image* disc = Card(prize, "Disc", {}, {230, 230});
    disc->raycastTarget = false;
    const std::array<std::string, 4> icons{"Coins", "Berserk", "Repair", "Revive"};
    for (std::size_t i = 0; i < icons.size(); ++i)
        Picture(prize, icons[i], IconOf(static_cast<Type>(i)), {0, 26}, {110, 110})->gameObject().SetActive(false);
    view.winText = Label(prize, "Amount", "", 50, {0, -62}, {200, 60});
    std::array<engine::Animation*, 4> wins{};
    for (std::size_t i = 0; i < icons.size(); ++i) wins[i] = fortune_clips::Prize(*prize, icons, i);
    view.winCoins = wins[0];
    view.winBerserk = wins[1];
    view.winRepair = wins[2];
    view.winRevive = wins[3];
}

engine::Text* Counter(GameObject* panel, std::string name, std::string_view icon, Vec2 at, float width) {
    engine::Image* plate = engine::CreateImage(panel, name, "HUD", "plate", kCentre, at, {width, 62});
    plate->type = engine::ImageType::Sliced;
    for (float& b : plate->border) b = 28;
    plate->raycastTarget = false;
    GameObject* object = &plate->gameObject();
    Picture(object, "Icon", icon, {-width / 2 + 32, 0}, {50, 50});
    return Label(object, name + "Text", "0", 34, {22, 0}, {width - 76, 48});
}

// Right of the creature: one candy for a video, with the wait until the next one on it.
void BuildFreeCandy(FortuneView& view, GameObject* panel) {
    engine::Button* button = TextButton(panel, "FreeCandyBtn", "", 24, kFreeCandyAt, {130, 120}, kVideo);
    engine::Text* caption = button->gameObject().GetComponentInChildren<engine::Text>();
    caption->SetColor(kCream);
    engine::RectOf(caption->gameObject()).Stretch(8, 6, 8, 78);
    GameObject* face = &button->gameObject();
    Picture(face, "Video", "icon_video", {-30, 24}, {50, 50});
    Picture(face, "Candy", "candy", {20, 28}, {42, 42});
    Label(face, "Plus", "+1", 22, {44, 6}, {36, 24}, engine::TextAnchor::MiddleCenter, kCream);
    auto* offer = face->AddComponent<FreeCandy>();
    offer->videoButton = button;
    offer->caption = caption;
    offer->onCandyReceived = [&view] { view.ShowCandies(); };
    view.freeCandy = offer;
}

// Title, counters, the creature and the spin button.
void BuildSide(FortuneView& view, GameObject* panel) {
    // Clear of the close button on the corner.
    Label(panel, "Title", StringExtensions::Localize("FORTUNE WHEEL"), 46, {kSideX - 30, 240}, {380, 60});
    view.coinsText = Counter(panel, "WheelCoins", "coin", {kSideX - 85, 170}, 220);
    view.candyText = Counter(panel, "WheelCandies", "candy", kCandyCounterAt, 150);
    view.berserkText = Counter(panel, "WheelBerserk", "icon_berserk", {kSideX - 140, 100}, 130);
    view.repairText = Counter(panel, "WheelRepair", "icon_repair", {kSideX, 100}, 130);
    view.reviveText = Counter(panel, "WheelRevive", "icon_revive", {kSideX + 140, 100}, 130);

    GameObject* creature = engine::CreateRect(panel, "Creature", kCentre, kCreatureAt, {170, 170});
    GameObject* rocking = engine::CreateRect(creature, "Rocking", kCentre, {}, {170, 170});
    engine::Image* body = engine::CreateImage(rocking, "Flaffy", "Bonus", "2_fluffy", kCentre, {}, {170, 170});
    body->preserveAspect = true;
    auto* button = body->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = body;
    view.creatureButton = button;
    view.eyesRotate = fortune_clips::Rock(*rocking);
    engine::Image* candy = Picture(creature, "Candy", "candy", {}, {56, 56});
    candy->gameObject().SetActive(false);
    view.eatCandy = fortune_clips::EatCandy(*creature, kCandyCounterAt - kCreatureAt);

    engine::Button* spin = TextButton(panel, "Spin", StringExtensions::Localize("SPIN"), 46, {kSideX, -180},
                                      {330, 100}, kGo);
    engine::Text* label = spin->gameObject().GetComponentInChildren<engine::Text>();
    label->SetColor(kCream);
    // Clear of the price on its right.
    engine::RectOf(label->gameObject()).Stretch(20, 8, 96, 8);
    GameObject* price = engine::CreateRect(&spin->gameObject(), "Price", {1, 0.5f}, {-50, 0}, {70, 70});
    Picture(price, "Candy", "candy", {-12, 8}, {46, 46});
    Label(price, "Cost", "-1", 26, {18, -16}, {40, 28}, engine::TextAnchor::MiddleCenter, kCream);
    auto* pulse = spin->gameObject().AddComponent<TweenScale>();
    pulse->StartScale = {1, 1, 1};
    pulse->EndScale = {1.06f, 1.06f, 1};
    pulse->_Time = 0.6f;
    view.spinButton = spin;
    view.spinPulse = pulse;
    BuildFreeCandy(view, panel);
    view.noCandyHint = &Label(panel, "NoCandy", StringExtensions::Localize("NO CANDY"), 26, {kSideX, -252},
                              {440, 36})->gameObject();
}

void BuildFortune(engine::Scene&) {
    StringExtensions::UseChosenLanguage();
    engine::Canvas* canvas = engine::CreateCanvas(FortuneOpener::kObjectName, {1280, 720}, kSortingOrder);
    GameObject* root = &canvas->gameObject();
    GameObject* panel = ModalPanel(root, "FortuneWindow", kWindow);
    panel->parent()->SetActive(true);

    auto* fortune = root->AddComponent<Fortune>();
    auto* view = root->AddComponent<FortuneView>();
    fortune->fortuneView = view;
    view->fortune = fortune;
    fortune->ZeroSectorAngle = kZeroSectorAngle;
    fortune->omission = 0.6f;
    // On the hub the pointer's angle jumps about: a press there is not a drag.
    fortune->minTouchRadius = 55;
    // Fast at first, easing out onto the sector.
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        fortune->SpinCurve.keys.push_back({t, 1 - std::pow(1 - t, 3.0f)});
    }

    BuildWheelArea(*fortune, *view, panel);
    BuildSide(*view, panel);
    engine::Button* close = CloseButton(panel, kWindow);
    close->gameObject().SetName("FortuneClose");
    fortune->btnClose = close;
    view->closeButton = close;
    view->focus = Focus(root, view->spinButton, kFocusOrder);
    // Shown by the garage's opening, not by the loading.
    root->SetActive(false);
    CreateLoaderCanvas();
}

}  // namespace

void RegisterFortuneScene() {
    engine::Engine::Get().scenes().RegisterScene(FortuneOpener::kSceneName, BuildFortune);
}
