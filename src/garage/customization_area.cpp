// Layout in the 600x460 area: the kinds in a strip at the right edge, the open kind's item panel
// to its left, five rows of [item button with its picture and caption][coin, price][show].
// A row's detail panel slides out past the area's left edge, no further than 84 units: at 16:9
// that keeps it off the left 45 % of the screen, where the driver figure stands.
#include "garage/customization_area.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/clothes_catalog.h"
#include "garage/customization_view.h"
#include "garage/panel_clips.h"
#include "progress/config.h"
#include "progress/player_data.h"
#include "ui/palette.h"
#include "ui/widgets.h"

#include <fmt/format.h>

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using CustomType = CustomizationModel::CustomType;

constexpr Color kBonusInk{0.25f, 0.42f, 0.16f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};

constexpr Vec2 kArea{600, 460};
// The panels keep to the area's top: the garage's GO button rises into its bottom right corner.
constexpr float kPanelHeight = 424;
constexpr float kPanelY = kArea.y / 2 - kPanelHeight / 2;
constexpr float kStripWidth = 104;
constexpr float kGap = 6;
constexpr Vec2 kItemsSize{400, kPanelHeight};
// Centres in the area's own space (its centre at the origin).
constexpr float kStripX = kArea.x / 2 - kStripWidth / 2;
constexpr float kItemsX = kArea.x / 2 - kStripWidth - kGap - kItemsSize.x / 2;
constexpr float kRowStep = 82;
constexpr float kFirstRowY = 2 * kRowStep;
// Far enough right to leave the screen from where each panel stands.
constexpr float kStripHidden = 220;
constexpr float kItemsHidden = 660;

// Row parts, in the item panel's space: 8 | item button 200 | 6 | coin 28 | 2 | price 96 | 6 | show 46 | 8.
constexpr float kItemsLeft = -kItemsSize.x / 2;
constexpr Vec2 kItemButtonSize{200, 72};
constexpr float kItemButtonX = kItemsLeft + 8 + kItemButtonSize.x / 2;
constexpr float kCoinX = kItemsLeft + 228;
constexpr Vec2 kPriceBox{96, 40};
constexpr float kPriceX = kItemsLeft + 244 + kPriceBox.x / 2;
constexpr float kShowSize = 46;
constexpr float kShowX = kItemsLeft + 346 + kShowSize / 2;
// The detail's right edge meets the item panel's left edge; its left edge stays 84 units
// outside the area.
constexpr Vec2 kDetailSize{172, 76};
constexpr float kDetailOutX = kItemsLeft - 2 - kDetailSize.x / 2;

engine::Image* Sliced(GameObject* parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size,
                      Color color = Color::White()) {
    return CreatePanel(parent, std::move(name), sprite, kCentre, position, size, 0.5f, color);
}

template <typename Sprite>
engine::Image* Picture(GameObject* parent, std::string name, std::string_view collection, Sprite sprite, Vec2 position,
                       Vec2 size) {
    return CreatePicture(parent, std::move(name), collection, sprite, kCentre, position, size);
}

engine::Text* Label(GameObject* parent, std::string name, std::string_view text, float size, Vec2 position, Vec2 box,
                    Color color = kInk) {
    return CreateLabel(parent, std::move(name), text, size, kCentre, position, box, engine::TextAnchor::MiddleCenter, color);
}

// A button whose hit area is its child "Image" (the face the looks colour).
engine::Button* FacedButton(GameObject* parent, std::string name, Vec2 position, Vec2 size, engine::Image*& face) {
    GameObject* object = engine::CreateRect(parent, std::move(name), kCentre, position, size);
    face = Sliced(object, "Image", "button", {}, size);
    engine::RectOf(face->gameObject()).Stretch();
    face->border[0] = face->border[1] = face->border[2] = face->border[3] = 40;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    return button;
}

// A whole number without decimals, a fraction with one.
std::string Bonus(float value) {
    const float whole = static_cast<float>(static_cast<int>(value));
    return whole == value ? fmt::format("{}", static_cast<int>(value)) : fmt::format("{:.1f}", value);
}

void BuildMainPanel(CustomizationView& view, GameObject* root) {
    engine::Image* back = Sliced(root, "MainCustPanel", "panel", {kStripX, kPanelY}, {kStripWidth, kPanelHeight});
    GameObject* panel = &back->gameObject();
    engine::Button** buttons[] = {&view._hatsBtn, &view._jacketsBtn, &view._strapsBtn, &view._pantsBtn, &view._shoesBtn};
    for (int kind = 0; kind < CustomizationView::kKinds; ++kind) {
        const ClothesKind& info = ClothesKindOf(static_cast<CustomType>(kind));
        engine::Image* face = nullptr;
        engine::Button* button =
            FacedButton(panel, std::string(info.name) + "Btn", {0, kFirstRowY - kRowStep * kind}, {84, 74}, face);
        face->SetColor({0.99f, 0.93f, 0.80f, 1});
        Picture(&button->gameObject(), "Icon", kGarageSprites, std::string_view(info.icon), {0, 2}, {62, 62});
        *buttons[kind] = button;
    }
    view._mainCustPanel.object = panel;
    view._mainCustPanel.anim = AddCustomPanelAnim(panel, kStripHidden);
    panel->SetActive(false);
}

void BuildRow(CustomizationView::Item& item, GameObject* panel, const ClothesKind& info, int index) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    const std::string number = std::to_string(index + 1);
    item.button = FacedButton(panel, number, {kItemButtonX, y}, kItemButtonSize, item.image);
    GameObject* button = &item.button->gameObject();
    Picture(button, "Icon", info.itemSprites, index, {-kItemButtonSize.x / 2 + 34, 2}, {54, 54});
    // Right of the picture; "ВДЯГНУТИ" is the longest caption.
    item.text = Label(button, "Text", StringExtensions::Localize(ItemButtonKey(ItemButtonLook::Buy)), 20,
                      {-kItemButtonSize.x / 2 + 62 + 64, 3}, {128, 40}, Color::White());
    item.text->bestFit = true;
    item.text->minFontSize = 16;
    item.coin = &Picture(panel, "Coin" + number, "HUD", std::string_view("coin"), {kCoinX, y}, {28, 28})->gameObject();
    // "КУПЛЕНО" is a little wider than the box at this size.
    item.price = Label(panel, "Price" + number, "", 20, {kPriceX, y}, kPriceBox);
    item.price->bestFit = true;
    item.price->minFontSize = 16;

    engine::Image* round =
        engine::CreateImage(panel, number, "HUD", "btn_round", kCentre, {kShowX, y}, {kShowSize, kShowSize});
    item.show = round->gameObject().AddComponent<engine::Button>();
    item.show->targetGraphic = round;
    Label(&round->gameObject(), "Text", "?", 26, {0, 2}, {kShowSize, kShowSize});
}

void BuildDetail(CustomizationView::Item& item, GameObject* panel, const ClothesKind& info, int index, float bonus) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    engine::Image* back = Sliced(panel, "Detail" + std::to_string(index + 1), "panel", {kShowX, y}, kDetailSize);
    back->raycastTarget = false;
    GameObject* detail = &back->gameObject();
    // Wrapped lines start at the left: the bonus below lines up with them.
    engine::Text* name = Label(detail, "Name", StringExtensions::Localize(info.itemNames[static_cast<std::size_t>(index)]),
                               17, {0, 13}, {kDetailSize.x - 18, 44});
    name->wrap = true;
    name->alignment = engine::TextAnchor::MiddleLeft;
    std::string health = StringExtensions::Localize("HEALTH +*");
    if (const auto star = health.find('*'); star != std::string::npos) health.replace(star, 1, Bonus(bonus));
    Label(detail, "Bonus", health, 17, {0, -19}, {kDetailSize.x - 18, 24}, kBonusInk)->alignment =
        engine::TextAnchor::MiddleLeft;
    item.detail = AddMoveOutPanelAnim(detail, {kShowX, y}, {kDetailOutX, y});
    item.detail->Sample(kMoveOutPanel, 0);
}

void BuildItemsPanel(CustomizationView::ItemsPanel& items, GameObject* root, CustomType type, const PlayerData& data) {
    const ClothesKind& info = ClothesKindOf(type);
    engine::Image* back = Sliced(root, std::string(info.name) + "Panel", "panel", {kItemsX, kPanelY}, kItemsSize);
    GameObject* panel = &back->gameObject();
    for (int i = 0; i < CustomizationView::kItems; ++i) BuildRow(items.items[static_cast<std::size_t>(i)], panel, info, i);
    // After the rows, so that an open detail lies over them.
    const float bonus = HealthBonusOf(data, type);
    for (int i = 0; i < CustomizationView::kItems; ++i)
        BuildDetail(items.items[static_cast<std::size_t>(i)], panel, info, i, bonus);
    items.object = panel;
    items.anim = AddCustomPanelAnim(panel, kItemsHidden);
    panel->SetActive(false);
}

}  // namespace

ICustomizationView* BuildCustomizationArea(GameObject* areaRoot) {
    GameObject* root = engine::CreateRect(areaRoot, "CustomizationArea");
    engine::RectOf(*root).Stretch();
    auto* view = root->AddComponent<CustomizationView>();
    const auto data = Config::Load<PlayerData>("PlayerSettings");
    for (int kind = 0; kind < CustomizationView::kKinds; ++kind)
        BuildItemsPanel(view->_itemsPanels[static_cast<std::size_t>(kind)], root, static_cast<CustomType>(kind), data);
    // The kinds draw over an item panel sliding out beneath them.
    BuildMainPanel(*view, root);
    return view;
}
