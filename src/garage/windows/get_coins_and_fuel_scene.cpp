// Layout on the 1280x720 reference screen: one 1000x560 window in the middle, small enough for
// the 623 units of height a 21:9 screen leaves and the 1108 of width of a 4:3 one. The tabs and
// the coin counter along its top, the close button on its corner; on the fuel side the barrel on
// the left and four offer cards on the right, on the coins side the coins and where they are won.
#include "garage/windows/get_coins_and_fuel_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/get_coins_and_fuel_view.h"
#include "garage/windows/window_widgets.h"
#include "ui/loader_canvas.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

// Above the race HUD (10) and the dialog window (20) that can open this one.
constexpr int kSortingOrder = 30;
// The dialog window's scopes take 20 to 24, so 30 here and 31 for the notice rank over all of
// them.
constexpr int kFocusOrder = 30;
constexpr Vec2 kWindow{1000, 560};
// Positions count from the window's centre, whose top edge is at 280: a tab 72 high at 214 reaches
// 250 and leaves 30 above it.
constexpr float kTabsY = 214;
constexpr Vec2 kCardSize{156, 330};
// `kCardsLeft` is the left edge of the first card, while `kCardsY` is the middle of the row. Cards
// 330 high span -205 to 125, clear of the tabs, whose lower edge is at 178.
constexpr float kCardsLeft = -200, kCardsGap = 18, kCardsY = -40;
constexpr Color kFuelGreen{0.44f, 0.75f, 0.23f, 1};
constexpr Color kGauge{0.23f, 0.14f, 0.08f, 1};

// An empty holder as large as its parent: a whole side can be switched through one object, and its
// children are still placed from the panel's centre.
GameObject* Stretched(GameObject* parent, std::string name) {
    GameObject* object = engine::CreateRect(parent, std::move(name));
    engine::RectOf(*object).Stretch();
    return object;
}

// The barrel sprite with a fill rising in its window; returns the fill.
engine::RectTransform* Gauge(GameObject* parent, std::string name, Vec2 position, float scale) {
    engine::Image* barrel = Picture(parent, std::move(name), "fuel_barrel", position, {200 * scale, 260 * scale});
    engine::Image* window = engine::CreateImage(&barrel->gameObject(), "Window", "", "", kCentre, {0, -4 * scale},
                                                {56 * scale, 150 * scale}, kGauge);
    window->raycastTarget = false;
    engine::Image* fill = engine::CreateImage(&window->gameObject(), "Fill", "", "", kCentre, {}, {}, kFuelGreen);
    fill->raycastTarget = false;
    engine::RectTransform& rect = engine::RectOf(fill->gameObject());
    // The fill follows its window by anchors, so its level is `anchorMax.y` alone: 1 is full, and
    // 0.25 at scale 1 would fill the lowest 37.5 of the 150 units.
    rect.Stretch();
    rect.anchorMax.y = 1;
    return &rect;
}

// Slot 0 is centred at -200 + 78 = -122 and each next one lies 156 + 18 = 174 further right. Slot
// 3 is therefore at 400, and its right edge at 478 stays inside the window's 500. A fifth slot
// would not fit.
Vec2 SlotPosition(std::size_t slot) {
    return {kCardsLeft + kCardSize.x / 2 + static_cast<float>(slot) * (kCardSize.x + kCardsGap), kCardsY};
}

// The strip at the bottom of a card: a price with its coin, or the video's caption.
GameObject* PriceStrip(GameObject* card, Color color) {
    engine::Image* strip = engine::CreateImage(card, "Price", "Interface", "button", kCentre, {0, -122}, {136, 62}, color);
    strip->type = engine::ImageType::Sliced;
    strip->border[0] = strip->border[1] = strip->border[2] = strip->border[3] = 40;
    strip->borderScale = 0.5f;
    // The strip lies on the card, which carries the button, so it must not take the press itself.
    strip->raycastTarget = false;
    return &strip->gameObject();
}

void BuildSlot(GetCoinsAndFuelView& view, GameObject* content, std::size_t slot, std::string_view icon) {
    // Cards are named from 1, as the model numbers its packs: slot 0 is "1".
    engine::Image* card = Card(content, std::to_string(slot + 1), SlotPosition(slot), kCardSize);
    auto* button = card->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = card;
    view._fuelBtns[slot] = button;
    GameObject* object = &card->gameObject();

    Picture(object, "Icon", icon, {0, 58}, {118, 118});
    view._fuelValues[slot] = Label(object, "Value", "", 42, {0, -30}, {146, 54});
    const bool video = slot == GetCoinsAndFuelView::kVideoSlot;
    GameObject* strip = PriceStrip(object, video ? kVideo : kGold);
    // The video slot gets a caption and no price label, so its entry in `_fuelPrices` is not
    // filled here; code that walks the prices has to allow for that.
    if (video) {
        view.videoCaption = Label(strip, "Caption", "", 30, {0, 3}, {128, 50}, engine::TextAnchor::MiddleCenter,
                                  Color::White());
    } else {
        Picture(strip, "Coin", "coin", {-38, 2}, {36, 36});
        view._fuelPrices[slot] = Label(strip, "Text", "", 32, {16, 3}, {86, 50}, engine::TextAnchor::MiddleLeft);
    }
    // A saving badge hangs over the card's top edge.
    engine::Image* badge = engine::CreateImage(object, "Benefit", "HUD", "plate", kCentre, {0, 158}, {116, 44}, kGold);
    // Centred at 158 and 44 high, the badge reaches 180, which is 15 over the card's top edge at
    // 165. It covers part of the button, so it lets presses through.
    badge->raycastTarget = false;
    view._fuelBenefits[slot] = Label(&badge->gameObject(), "Text", "", 28, {0, 2}, {108, 40});
    badge->gameObject().SetActive(false);
}

// The card shown in the first pack's place while the barrel refills.
void BuildTimer(GetCoinsAndFuelView& view, GameObject* content) {
    // Stands in the same place as the first pack's card, so only one of the two should be active
    // at a time.
    engine::Image* card = Card(content, "FuelTimer", SlotPosition(0), kCardSize, {0.92f, 0.88f, 0.8f, 1});
    GameObject* object = &card->gameObject();
    card->raycastTarget = false;
    // At 0.46 the barrel is about 120 high, close to the 118 of the icons on the pack cards, so
    // the timer card lines up with its neighbours.
    view._energyFill = Gauge(object, "NextUnit", {0, 58}, 0.46f);
    Label(object, "Value", "+1", 42, {0, -30}, {146, 54});
    GameObject* strip = PriceStrip(object, kPaper);
    Picture(strip, "Clock", "icon_clock", {-40, 2}, {36, 36});
    view.fuelTimerText = Label(strip, "Text", "", 30, {16, 3}, {88, 50}, engine::TextAnchor::MiddleLeft);
    // A plain object in spite of the name: this card has no button, and it starts hidden.
    view._fuelTimerBtn = object;
    object->SetActive(false);
}

void BuildFuelSide(GetCoinsAndFuelView& view, GameObject* panel) {
    GameObject* content = Stretched(panel, "FuelContent");
    view._fuelContent = content;
    view.barrelLevel = Gauge(content, "Barrel", {-345, 10}, 1);
    Picture(content, "FuelPlate", "plate", {-345, -185}, {210, 66});
    Picture(content, "FuelIcon", "icon_fuel", {-408, -185}, {48, 48});
    view._fuelText[0] = Label(content, "FuelText", "0", 42, {-322, -185}, {130, 56}, engine::TextAnchor::MiddleLeft);
    // The sign and the fuel number share one spot on the plate, so the sign starts hidden and the
    // two should not show together.
    view.infinityIcons[0] = &Picture(content, "Infinity", "icon_infinity", {-322, -185}, {96, 56})->gameObject();
    view.infinityIcons[0]->SetActive(false);

    // In slot order. The video icon has to stand at `kVideoSlot`, since BuildSlot gives the
    // caption to that slot whatever its icon is.
    constexpr const char* kIcons[GetCoinsAndFuelView::kSlots] = {"fuel_pack_1", "icon_video", "fuel_pack_3", "fuel_pack_4"};
    for (std::size_t slot = 0; slot < GetCoinsAndFuelView::kSlots; ++slot) BuildSlot(view, content, slot, kIcons[slot]);
    BuildTimer(view, content);
}

void BuildCoinsSide(GetCoinsAndFuelView& view, GameObject* panel) {
    GameObject* content = Stretched(panel, "CurrencyContent");
    view._currencyContent = content;
    Picture(content, "Coin", "coin", {-330, 30}, {170, 170});
    // The view has two coin counters: this large one is entry 1, and entry 0 is in the bar along
    // the top, outside both sides.
    view._currencyText[1] = Label(content, "CurrencyText", "0", 60, {-330, -110}, {300, 76});
    view.currencyInfo[0] = Paragraph(content, "Heading", "", 32, {150, 110}, {580, 96});
    constexpr const char* kIcons[] = {"icon_car", "icon_fortune", "icon_daily"};
    float y = 10;
    // Rows go down in steps of 84, at 10, -74 and -158. Entry 0 of `currencyInfo` is the heading,
    // so the row with index `i` fills entry `i + 1`; another icon here needs another entry there.
    for (std::size_t i = 0; i < std::size(kIcons); ++i, y -= 84) {
        Picture(content, std::string("Icon") + kIcons[i], kIcons[i], {-100, y}, {70, 64});
        view.currencyInfo[i + 1] = Label(content, "Source" + std::to_string(i + 1), "", 34, {170, y}, {460, 60},
                                         engine::TextAnchor::MiddleLeft);
    }
    // The window opens on the fuel side, so this one starts hidden.
    content->SetActive(false);
}

void BuildNotice(GetCoinsAndFuelView& view, GameObject* root) {
    constexpr Vec2 kSize{660, 340};
    GameObject* panel = ModalPanel(root, "NoVideoPanel", kSize);
    // The holder is kept rather than the window inside it, so that one switch hides everything
    // ModalPanel made.
    view._noVideoPanel = panel->parent();
    view.noticeTitle = Label(panel, "Title", "", 42, {0, 102}, {580, 60});
    view.noticeText = Paragraph(panel, "Text", "", 30, {0, 12}, {580, 110});
    view._closeVideoBtn = TextButton(panel, "CloseVideoBtn", StringExtensions::Localize("OK"), 38, {0, -106}, {220, 84}, kGo);
    view.noticeFocus = Focus(view._noVideoPanel, view._closeVideoBtn, kFocusOrder + 1);
}

void BuildMainPanel(GetCoinsAndFuelView& view, GameObject* root) {
    GameObject* panel = ModalPanel(root, "MainPanel", kWindow);
    view._mainPanel = panel->parent();
    // Along the top the fuel tab spans -455 to -205, the coins tab -191 to 59 and the counter's
    // plate 185 to 415, so a wider tab soon meets its neighbour.
    view._fuelBtn = TextButton(panel, "FuelBtn", StringExtensions::Localize("FUEL"), 32, {-330, kTabsY}, {250, 72}, kGold);
    view._currencyBtn =
        TextButton(panel, "CurrencyBtn", StringExtensions::Localize("COINS"), 32, {-66, kTabsY}, {250, 72}, kPaper);
    Picture(panel, "CoinsPlate", "plate", {300, kTabsY}, {230, 70});
    Picture(panel, "Coin", "coin", {214, kTabsY}, {56, 56});
    view._currencyText[0] = Label(panel, "CurrencyText", "0", 38, {326, kTabsY}, {150, 56}, engine::TextAnchor::MiddleLeft);
    view._closeBtn = CloseButton(panel, kWindow);

    BuildFuelSide(view, panel);
    BuildCoinsSide(view, panel);
    // Needs `_closeBtn`, so it comes after the button is made. That button belongs to neither
    // side, so it can be selected whichever side is hidden.
    view.focus = Focus(view._mainPanel, view._closeBtn, kFocusOrder);
}

}  // namespace

void BuildGetCoinsAndFuel(engine::Scene&) {
    engine::Canvas* canvas = engine::CreateCanvas(GetCoinsAndFuelView::kObjectName, {1280, 720}, kSortingOrder);
    GameObject* root = &canvas->gameObject();
    auto* view = root->AddComponent<GetCoinsAndFuelView>();
    // The main panel comes first so that the notice draws over it. Both must be built before a
    // model is made for this view, as its constructor uses the view at once.
    BuildMainPanel(*view, root);
    BuildNotice(*view, root);
    CreateLoaderCanvas();
}
