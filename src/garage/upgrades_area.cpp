// Layout in the 600x460 area root: each panel (440 wide) hangs from the root's top right corner
// with a title and five rows, and leaves the root's bottom to the garage's GO button; a row's
// detail panel grows out of its icon into the 160 units left of the panel, still inside the
// root, so nothing covers the vehicle or the driver.
#include "garage/upgrades_area.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "garage/panel_clips.h"
#include "garage/upgrade_texts.h"
#include "garage/upgrades_view.h"
#include "ui/palette.h"
#include "ui/widgets.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using UpgType = UpgradesModel::UpgType;

constexpr Color kRowShade{0.906f, 0.827f, 0.690f, 0.6f};
constexpr Vec2 kCentre{0.5f, 0.5f};

constexpr Vec2 kPanelSize{440, 424};
// Off the screen's right edge: the panel, the root's margin and some.
constexpr float kHiddenOffset = 500;
constexpr float kTitleY = -30;
constexpr float kFirstRowY = -88;
constexpr float kRowStep = 70;
constexpr Vec2 kRowSize{404, 66};
constexpr float kIconX = -166;
constexpr float kIconSize = 60;
// The words column of a row, from its left edge.
constexpr float kWordsLeft = -124;
constexpr float kStarSize = 20;
constexpr float kStarStep = 23;

// The detail panel's right edge stays this far left of the panel; its left edge is the root's.
constexpr float kDetailGap = 4;
constexpr float kAreaWidth = 600;
constexpr Vec2 kDetailSize{kAreaWidth - kPanelSize.x - kDetailGap, 250};
// Clear of the frame's rounded corners.
constexpr float kDetailMargin = 15;

const char* IconOf(UpgType type) {
    switch (type) {
        case UpgType::gun: return "icon_gun";
        case UpgType::armor: return "icon_armor";
        case UpgType::launcher: return "icon_launcher";
        case UpgType::recharger: return "icon_recharger";
        case UpgType::ram: return "icon_ram";
    }
    return "";
}

engine::Image* Picture(GameObject* parent, std::string name, std::string_view collection, std::string_view sprite,
                       Vec2 position, Vec2 size) {
    return CreatePicture(parent, std::move(name), collection, sprite, kCentre, position, size);
}

// The cream panel; its corners (the frame and the rounding) at `scale`.
engine::Image* Sliced(GameObject* parent, std::string name, float scale) {
    return CreatePanel(parent, std::move(name), "panel", kCentre, {}, {10, 10}, scale);
}

engine::Text* Label(GameObject* parent, std::string name, float size, Vec2 position, Vec2 box,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    return CreateLabel(parent, std::move(name), "", size, kCentre, position, box, alignment);
}

// A fixed text in the language of the moment the panel shows.
void Caption(UpgradesView& view, GameObject* parent, std::string name, const char* key, float size, Vec2 position,
             Vec2 box, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    view.captions.push_back({Label(parent, std::move(name), size, position, box, alignment), key});
}

// Row centres from the panel's middle.
float RowY(int slot) { return kPanelSize.y / 2 + kFirstRowY - kRowStep * static_cast<float>(slot); }

// The panel at the root's right edge, its title, and its motion in from the right.
UpgradesView::Panel BuildPanel(UpgradesView& view, std::string name, const char* titleKey) {
    UpgradesView::Panel panel;
    engine::Image* back = Sliced(&view.gameObject(), std::move(name), 1);
    panel.object = &back->gameObject();
    engine::RectOf(*panel.object).Place({1, 1}, {0, 0}, kPanelSize, {1, 1});
    Caption(view, panel.object, "Title", titleKey, 28, {0, kTitleY}, {380, 40}, engine::TextAnchor::MiddleCenter);
    engine::RectOf(view.captions.back().text->gameObject()).Place({0.5f, 1}, {0, kTitleY}, {380, 40});
    panel.anim = AddCustomPanelAnim(panel.object, kHiddenOffset);
    return panel;
}

// The icon that opens the slot's detail panel, named by the slot's number.
engine::Button* ShowButton(GameObject* row, int slot) {
    engine::Image* face = engine::CreateImage(row, std::to_string(slot + 1), "HUD", "btn_round", kCentre, {kIconX, 0},
                                              {kIconSize, kIconSize});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    Picture(&face->gameObject(), "Icon", UpgradesView::kIcons, IconOf(UpgradesModel::kSlots[slot]), {-2, 2},
            {kIconSize * 0.7f, kIconSize * 0.7f});
    return button;
}

std::array<engine::Image*, UpgradesView::kStars> Stars(GameObject* row, float y) {
    std::array<engine::Image*, UpgradesView::kStars> stars{};
    for (int i = 0; i < UpgradesView::kStars; ++i)
        stars[i] = Picture(row, "Star" + std::to_string(i + 1), UpgradesView::kIcons, UpgradesView::kStarEmpty,
                           {kWordsLeft + kStarSize / 2 + kStarStep * static_cast<float>(i), y}, {kStarSize, kStarSize});
    return stars;
}

// A row of the slot's upgrade: its icon, its name at the top of a words column `words` wide and
// its stars at the bottom.
GameObject* BuildRow(UpgradesView& view, GameObject* panel, int slot, float words, engine::Button*& showBtn,
                     std::array<engine::Image*, UpgradesView::kStars>& stars) {
    GameObject* row = engine::CreateRect(panel, "Row" + std::to_string(slot + 1));
    engine::RectOf(*row).Place({0.5f, 1}, {0, kFirstRowY - kRowStep * static_cast<float>(slot)}, kRowSize);
    engine::Image* shade = engine::CreateImage(row, "Shade", "", "", kCentre, {}, kRowSize, kRowShade);
    shade->raycastTarget = false;
    showBtn = ShowButton(row, slot);
    Caption(view, row, "Name", WordsOf(UpgradesModel::kSlots[slot]).nameKey, 22, {kWordsLeft + words / 2, 18},
            {words, 28});
    stars = Stars(row, -22);
    return row;
}

// Grows out of the slot's icon to the panel's left, kept inside the panel's height.
UpgradesView::Detail BuildDetail(GameObject* panel, int slot) {
    UpgradesView::Detail detail;
    engine::Image* back = Sliced(panel, "Detail" + std::to_string(slot + 1), 0.5f);
    back->raycastTarget = false;
    detail.panel = &back->gameObject();
    const float reach = (kPanelSize.y - kDetailSize.y) / 2;
    const Vec2 out{-kDetailGap, std::clamp(RowY(slot), -reach, reach)};
    // The icon's centre, from the panel's left edge.
    const Vec2 tucked{kPanelSize.x / 2 + kIconX, RowY(slot)};
    engine::RectOf(*detail.panel).Place({0, 0.5f}, out, kDetailSize, {1, 0.5f});
    detail.text = engine::CreateText(detail.panel, "Text", "", 14, kCentre, {}, kDetailSize, kInk);
    engine::RectOf(detail.text->gameObject()).Stretch(kDetailMargin, kDetailMargin, kDetailMargin, kDetailMargin);
    detail.text->alignment = engine::TextAnchor::UpperLeft;
    detail.anim = AddMoveOutPanelAnim(detail.panel, tucked, out);
    detail.anim->Sample(kMoveOutPanel, 0);
    return detail;
}

// The coin and price above the buy button; the plate under "MAXIMUM" in the button's place.
void BuildPriceColumn(UpgradesView::Row& row, GameObject* line) {
    constexpr Vec2 kColumn{116, UpgradesView::kPriceRoom + UpgradesView::kButtonRoom};
    constexpr Vec2 kButton{kColumn.x, UpgradesView::kButtonRoom - 2};
    GameObject* price = engine::CreateRect(line, "Price", kCentre, {142, 0}, kColumn);
    row.coin = &Picture(price, "Coin", "HUD", "coin", {}, {24, 24})->gameObject();
    engine::RectOf(*row.coin).Place({0, 1}, {13, -12}, {24, 24});
    engine::Image* plate =
        engine::CreateImage(price, "MaxPlate", "Interface", "button", {0.5f, 0}, {0, kButton.y / 2}, kButton, kInk);
    plate->type = engine::ImageType::Sliced;
    plate->border[0] = plate->border[1] = plate->border[2] = plate->border[3] = 40;
    plate->borderScale = 0.45f;
    plate->raycastTarget = false;
    row.maxPlate = &plate->gameObject();
    row.maxPlate->SetActive(false);
    row.priceText = Label(price, "PriceText", UpgradesView::kPriceFontSize, {}, {10, 10});
    engine::RectOf(row.priceText->gameObject()).Stretch(UpgradesView::kCoinRoom, UpgradesView::kButtonRoom, 0, 0);
    const engine::ButtonParts buy = engine::CreateButton(price, "BuyBtn", "", {0.5f, 0}, {0, kButton.y / 2}, kButton,
                                                         ItemButtonColor(ItemButtonLook::Buy));
    row.buyBtn = buy.button;
    row.buyImage = buy.image;
    row.buyText = buy.label;
    ApplyItemButtonLook(row.buyImage, row.buyText, ItemButtonLook::Buy);
}

// The detail panels, drawn over the rows; then the panel waits hidden.
void FinishPanel(UpgradesView::Panel& panel) {
    for (int slot = 0; slot < UpgradesModel::kItems; ++slot) panel.details[slot] = BuildDetail(panel.object, slot);
    panel.object->SetActive(false);
}

void BuildUpgradesPanel(UpgradesView& view) {
    view.upgrades = BuildPanel(view, "UpgradesPanel", "UPGRADES");
    GameObject* panel = view.upgrades.object;
    for (int slot = 0; slot < UpgradesModel::kItems; ++slot) {
        UpgradesView::Row& row = view.rows[slot];
        constexpr float kWords = 204;
        GameObject* line = BuildRow(view, panel, slot, kWords, row.showBtn, row.stars);
        Caption(view, line, "Info", WordsOf(UpgradesModel::kSlots[slot]).infoKey, 14, {kWordsLeft + kWords / 2, -2},
                {kWords, 18});
        BuildPriceColumn(row, line);
    }
    FinishPanel(view.upgrades);
}

void BuildSuperCarPanel(UpgradesView& view) {
    view.superCar = BuildPanel(view, "SuperCarPanel", "UPG FIXED TITLE");
    GameObject* panel = view.superCar.object;
    for (int slot = 0; slot < UpgradesModel::kItems; ++slot) {
        UpgradesView::FixedRow& row = view.superCarRows[slot];
        constexpr float kWords = 320;
        GameObject* line = BuildRow(view, panel, slot, kWords, row.showBtn, row.stars);
        row.valueText = Label(line, "Value", 16, {kWordsLeft + kWords / 2, -3}, {kWords, 20});
    }
    FinishPanel(view.superCar);
}

}  // namespace

UpgradesView* BuildUpgradesArea(GameObject* areaRoot) {
    auto* view = areaRoot->AddComponent<UpgradesView>();
    BuildUpgradesPanel(*view);
    BuildSuperCarPanel(*view);
    view->ApplyCaptions();
    return view;
}
