// Layout in the 600x460 area root: the item list fills its right 400 units, five rows of a
// picture (the show button), a price and a buy button; an item's detail panel grows out of its
// row into the free strip on the left, with the loading indicator at the strip's foot.
#include "garage/premium_area.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/panel_clips.h"
#include "garage/premium_item_stats.h"
#include "garage/premium_items.h"
#include "garage/premium_view.h"
#include "ui/palette.h"
#include "ui/tween_rotation.h"
#include "ui/widgets.h"

#include <cmath>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kRowColor{0.906f, 0.827f, 0.690f, 1};
constexpr Color kGain{0.247f, 0.416f, 0.157f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};

// The panel 400x420 at the area's top right, clear of the GO button under the area; the rows and
// the detail strip left of them in the panel's own space (its centre), the loading plate in the area's.
constexpr Vec2 kPanelSize{400, 420};
constexpr Vec2 kPanelAt{100, 20};
constexpr float kHiddenOffset = 500;
constexpr float kRowPitch = 80;
constexpr Vec2 kRowSize{380, 72};
constexpr float kDetailWidth = 190;
constexpr float kDetailX = -305;
constexpr float kDetailTop = 180;
constexpr float kDetailHead = 96;
constexpr float kDetailRow = 38;
constexpr float kDetailFoot = 14;
constexpr Vec2 kLoadingAt{-205, -150};

// `border`: the drawn width of the panel's corners.
engine::Image* SlicedPanel(GameObject* parent, std::string name, Vec2 position, Vec2 size, float border) {
    return CreatePanel(parent, std::move(name), "panel", kCentre, position, size, border / 60);
}

engine::Text* Label(GameObject* parent, std::string name, std::string_view text, float size, Vec2 position, Vec2 box,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, Color color = kInk) {
    engine::Text* label = CreateLabel(parent, std::move(name), text, size, kCentre, position, box, alignment, color);
    label->bestFit = true;
    return label;
}

void Picture(GameObject* parent, std::string_view sprite, Vec2 size) {
    CreatePicture(parent, "Picture", kPremiumPictures, sprite, kCentre, {}, size);
}

std::string Number(float value) { return std::to_string(std::lround(value)); }

// Laid out from the top down, as tall as its rows need.
void BuildDetail(PremiumView::Item& item, GameObject* panel, int index, Vec2 rowAt) {
    const PremiumItemStats stats = LoadPremiumItemStats(index);
    const float height = kDetailHead + kDetailRow * static_cast<float>(stats.count) + kDetailFoot;
    const Vec2 out{kDetailX, kDetailTop - height / 2};
    engine::Image* back = SlicedPanel(panel, "Detail" + std::to_string(index + 1), out, {kDetailWidth, height}, 24);
    GameObject* detail = &back->gameObject();
    back->raycastTarget = false;
    const float top = height / 2;
    const PremiumItem& data = kPremiumItems[static_cast<std::size_t>(index)];
    Label(detail, "Name", StringExtensions::Localize(data.nameKey), 28, {0, top - 36}, {170, 40});
    if (stats.best >= 0) {
        const PremiumStat& best = stats.stats[static_cast<std::size_t>(stats.best)];
        Label(detail, "Best", StringExtensions::Localize(best.key) + " +" + std::to_string(stats.bestGainPercent) + "%",
              21, {0, top - 74}, {176, 30}, engine::TextAnchor::MiddleCenter, kGain);
    }
    for (int i = 0; i < stats.count; ++i) {
        const PremiumStat& stat = stats.stats[static_cast<std::size_t>(i)];
        const float y = top - kDetailHead - kDetailRow * (static_cast<float>(i) + 0.5f);
        const Color valueColor = stat.value > stat.base ? kGain : kInk;
        Label(detail, std::string(stat.key), StringExtensions::Localize(stat.key), 18, {-22, y}, {126, 30},
              engine::TextAnchor::MiddleLeft);
        Label(detail, std::string(stat.key) + "Value", Number(stat.value), 20, {62, y}, {46, 30},
              engine::TextAnchor::MiddleRight, valueColor);
    }
    item.detailAnim = AddMoveOutPanelAnim(detail, rowAt, out);
    item.detailAnim->Sample(kMoveOutPanel, 0);
}

void BuildRow(PremiumView::Item& item, GameObject* panel, int index, float y) {
    const PremiumItem& data = kPremiumItems[static_cast<std::size_t>(index)];
    const std::string number = std::to_string(index + 1);
    engine::Image* row =
        engine::CreateImage(panel, "Item" + number, "", "", kCentre, {0, y}, kRowSize, kRowColor);
    row->raycastTarget = false;
    GameObject* rowObject = &row->gameObject();

    // The show and buy buttons share the item's number: a holder each tells them apart by path
    // ("Item1/Buy/1").
    GameObject* show = engine::CreateRect(rowObject, "Show", kCentre, {-130, 0}, {104, 64});
    engine::Image* face = SlicedPanel(show, number, {}, {104, 64}, 20);
    item.showButton = face->gameObject().AddComponent<engine::Button>();
    item.showButton->targetGraphic = face;
    Picture(&face->gameObject(), data.sprite, {92, 56});

    GameObject* price = engine::CreateRect(rowObject, "Price", kCentre, {-17, 0}, {106, 40});
    item.coin = &engine::CreateImage(price, "Coin", "HUD", "coin", {0, 0.5f}, {14, 0}, {28, 28})->gameObject();
    item.coin->GetComponent<engine::Image>()->raycastTarget = false;
    item.priceText = Label(price, "_price", std::to_string(data.price), 22, {}, {106, 40});
    engine::RectOf(item.priceText->gameObject()).Stretch();

    GameObject* buyHolder = engine::CreateRect(rowObject, "Buy", kCentre, {113, 0}, {138, 54});
    const engine::ButtonParts buy = engine::CreateButton(buyHolder, number, StringExtensions::Localize("BUY"), kCentre, {},
                                                         {138, 54}, ItemButtonColor(ItemButtonLook::Buy));
    buy.label->fontSize = 20;
    buy.label->bestFit = true;
    engine::RectOf(buy.label->gameObject()).Stretch(14, 0, 14, 0);
    item.buyButton = buy.button;
    item.buyImage = buy.image;
    item.buyText = buy.label;
}

GameObject* BuildLoading(GameObject* holder) {
    engine::Image* plate = SlicedPanel(holder, "_loadingTextObj", kLoadingAt, {190, 56}, 20);
    plate->raycastTarget = false;
    GameObject* loading = &plate->gameObject();
    engine::Image* spinner = engine::CreateImage(loading, "Spinner", "Interface", "spinner", kCentre, {-66, 0}, {36, 36}, kInk);
    spinner->raycastTarget = false;
    spinner->gameObject().AddComponent<TweenRotation>()->Speed = {0, 0, -270};
    Label(loading, "Text", StringExtensions::Localize("LOADING"), 20, {18, 0}, {128, 40});
    loading->SetActive(false);
    return loading;
}

}  // namespace

PremiumView* BuildPremiumArea(GameObject* areaRoot) {
    GameObject* holder = engine::CreateRect(areaRoot, "PremiumItems");
    engine::RectOf(*holder).Stretch();

    engine::Image* back = SlicedPanel(holder, "_premiumPanel", kPanelAt, kPanelSize, 40);
    GameObject* panel = &back->gameObject();
    auto* view = holder->AddComponent<PremiumView>();
    view->_premiumPanel = panel;
    view->_premiumPanelAnim = AddCustomPanelAnim(panel, kHiddenOffset);

    for (int i = 0; i < static_cast<int>(view->items.size()); ++i)
        BuildRow(view->items[static_cast<std::size_t>(i)], panel, i, kRowPitch * (2 - static_cast<float>(i)));
    // After the rows, so that a detail panel lies over them.
    for (int i = 0; i < static_cast<int>(view->items.size()); ++i)
        BuildDetail(view->items[static_cast<std::size_t>(i)], panel, i,
                    {-kRowSize.x / 2, kRowPitch * (2 - static_cast<float>(i))});

    view->_loadingTextObj = BuildLoading(holder);
    panel->SetActive(false);
    return view;
}
