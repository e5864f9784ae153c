/*
 * Drives the widgets of the clothes area and forwards their clicks to the controller. Panels move
 * with one clip, played forward to leave and backward to enter, and a Motion per panel holds what
 * must happen when the clip ends, such as hiding the panel. Button looks are set at once and again
 * some frames later by routines, which have to be stopped before a newer look is applied. Init
 * must run before any click, as the handlers call through the stored controller.
 */
#include "garage/customization_view.h"

#include "combat/player_shop_skiner.h"
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/clothes_catalog.h"
#include "garage/customization_presses.h"
#include "garage/garage_logic.h"
#include "garage/i_customization_controller.h"
#include "garage/shop_data.h"

#include <string>

namespace {

using CustomType = CustomizationModel::CustomType;

constexpr const char* kUnavailable = "\u2014";

int KindIndex(CustomType type) { return static_cast<int>(type); }

// Reads the panel's own flag, so a panel under a hidden parent still counts as shown, and so does
// one that is sliding out, until its end callback hides it.
bool Shown(const CustomizationView::Panel& panel) { return panel.object && panel.object->activeSelf(); }

}  // namespace

// A second call just swaps the controller. The handlers read `controller_` at click time and so
// reach the new one, while wiring again would make one click act twice.
void CustomizationView::Init(ICustomizationController& controller) {
    const bool wired = controller_ != nullptr;
    controller_ = &controller;
    if (wired) return;
    Wire();
    if (engine::GameObject* figure = engine::Find("Zor")) Zor = figure->GetComponent<PlayerShopSkiner>();
    if (!Zor) engine::Log::Warning("Garage: no driver figure \"Zor\"; the clothes are not shown on him");
    if (auto* logic = engine::FindObjectOfType<GarageLogic>()) host_ = logic;
}

void CustomizationView::Wire() {
    engine::Button* kinds[] = {_hatsBtn, _jacketsBtn, _strapsBtn, _pantsBtn, _shoesBtn};
    Watch(_mainCustPanel, mainMotion_);
    for (int kind = 0; kind < kKinds; ++kind) {
        if (kinds[kind]) kinds[kind]->onClick.Add([this, kind] { PressKind(*controller_, static_cast<CustomType>(kind)); });
        ItemsPanel& panel = _itemsPanels[static_cast<std::size_t>(kind)];
        Watch(panel, itemsMotion_[static_cast<std::size_t>(kind)]);
        for (Item& item : panel.items) {
            // The name is read once, at wiring, so the object needs its final name before Init.
            if (item.button)
                item.button->onClick.Add([this, kind, name = item.button->gameObject().name()] {
                    PressItem(*controller_, static_cast<CustomType>(kind), name);
                });
            if (item.show)
                item.show->onClick.Add([this, kind, name = item.show->gameObject().name()] {
                    PressShow(*controller_, static_cast<CustomType>(kind), name);
                });
        }
    }
}

void CustomizationView::Watch(Panel& panel, Motion& motion) {
    if (!panel.anim) return;
    // The handler keeps a reference to the motion, a member of this view, so motions must not move
    // in memory once watched.
    motion.finished = panel.anim->onFinished.Subscribe([&motion](const std::string&) { Finish(motion); });
}

void CustomizationView::Finish(Motion& motion) {
    motion.closing = false;
    // The callback is taken out before it runs, so it runs once, and one that starts a new motion
    // can store its own `done` without losing it.
    if (auto done = std::exchange(motion.done, {})) done();
}

void CustomizationView::SlideIn(Panel& panel, Motion& motion, std::function<void()> done) {
    if (!panel.object) return;
    panel.object->SetActive(true);
    // Replacing `done` drops the hide queued by a slide out still under way, so a panel reopened
    // halfway stays visible.
    motion.done = std::move(done);
    motion.closing = false;
    if (!panel.anim || !panel.anim->PlayBackward(kCustomPanelAnim)) Finish(motion);
}

void CustomizationView::SlideOut(Panel& panel, Motion& motion, std::function<void()> done) {
    if (!panel.object) return;
    motion.done = std::move(done);
    motion.closing = true;
    // A clip on an inactive panel would not advance and its end would never come, so the motion is
    // finished at once. The same goes for a missing clip.
    if (!panel.anim || !panel.object->activeInHierarchy() || !panel.anim->Play(kCustomPanelAnim)) Finish(motion);
}

void CustomizationView::SetMainCustomPanel(bool enable) {
    if (!_mainCustPanel.object) return;
    // A panel on its way out counts as gone: enabling turns it back, and disabling it again does
    // nothing.
    const bool staying = Shown(_mainCustPanel) && !mainMotion_.closing;
    if (enable) {
        // In place or sliding in already: no second slide.
        if (!staying) StartCustomPanelAnim({}, true);
    } else if (staying) {
        // The panel stays active until the clip ends, as hiding it now would cut the slide short.
        StartCustomPanelAnim([this] { _mainCustPanel.object->SetActive(false); }, false);
    }
}

void CustomizationView::StartCustomPanelAnim(std::function<void()> callback, bool isReverse) {
    if (isReverse)
        SlideIn(_mainCustPanel, mainMotion_, std::move(callback));
    else
        SlideOut(_mainCustPanel, mainMotion_, std::move(callback));
}

void CustomizationView::SetCustomItemsPanel(CustomType type, const Owned& owned, int equipped, bool playAnim) {
    const int kind = KindIndex(type);
    for (int other = 0; other < kKinds; ++other)
        if (other != kind) HideItemsPanel(other, playAnim);
    ItemsPanel& panel = _itemsPanels[static_cast<std::size_t>(kind)];
    Motion& motion = itemsMotion_[static_cast<std::size_t>(kind)];
    if (playAnim) {
        // Details left out from the last visit are folded before the panel comes into view.
        TuckDetails(kind);
        SlideIn(panel, motion);
    } else if (!Shown(panel) || motion.closing) {
        // Shown at once, whatever motion it was in.
        motion.done = nullptr;
        motion.closing = false;
        if (panel.anim) {
            panel.anim->Stop();
            // Time 0 is the pose in which a backward slide ends, so the panel stands in place.
            panel.anim->Sample(kCustomPanelAnim, 0);
        }
        if (panel.object) panel.object->SetActive(true);
    }

    // Re-applies still waiting from the last call would paint old captions over the looks set
    // below.
    StopLooks(kind);
    // Keeps the address, not a copy, so the caller's array must outlive the pending routines. The
    // model passes the array inside the player's upgrades.
    owned_[static_cast<std::size_t>(kind)] = &owned;
    // The range test comes first, so −1 for nothing worn never reaches the array.
    const bool wearing = equipped >= 0 && equipped < kItems && owned[static_cast<std::size_t>(equipped)];
    for (int i = 0; i < kItems; ++i) {
        Item& item = panel.items[static_cast<std::size_t>(i)];
        if (!owned[static_cast<std::size_t>(i)]) {
            ApplyItemButtonLook(item.image, item.text, ItemButtonLook::Buy);
            continue;
        }
        // The worn item's early re-apply keeps "UNEQUIP": no flicker to "EQUIP" in between.
        const ItemButtonLook look = wearing && i == equipped ? ItemButtonLook::Unequip : ItemButtonLook::Equip;
        ApplyItemButtonLook(item.image, item.text, look);
        looks_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(i)] =
            RoutineHost().StartRoutine(ReapplyLook(kind, i, look, false));
    }
    // The worn item gets a second re-apply, 15 frames on, after the one at 10. Its id goes in the
    // extra slot, index 5, beside the five ordinary ones.
    if (wearing)
        looks_[static_cast<std::size_t>(kind)][kItems] =
            RoutineHost().StartRoutine(ReapplyLook(kind, equipped, ItemButtonLook::Unequip, true));
}

engine::Routine CustomizationView::ReapplyLook(int kind, int index, ItemButtonLook look, bool late) {
    engine::Log::Info(late ? "delayBut" : "delayButEQUIP");
    co_await engine::WaitFrames{late ? kUnequipLookFrames : kEquipLookFrames};
    // Ownership is read again after the wait, and an item no longer owned keeps the look it has.
    const Owned* owned = owned_[static_cast<std::size_t>(kind)];
    if (!owned || !(*owned)[static_cast<std::size_t>(index)]) co_return;
    Item& item = _itemsPanels[static_cast<std::size_t>(kind)].items[static_cast<std::size_t>(index)];
    ApplyItemButtonLook(item.image, item.text, look);
    const std::string_view button = item.button ? std::string_view(item.button->gameObject().name()) : std::string_view();
    engine::Log::Info("{}items[activeLevel] True |  buts[activeLevel] {}", late ? "" : "delayButEQUIP ", button);
}

void CustomizationView::StopLooks(int kind) {
    for (engine::RoutineId& id : looks_[static_cast<std::size_t>(kind)]) {
        if (id) StopRoutine(id);
        // Clearing the id makes a repeated call pass over this slot.
        id = {};
    }
}

engine::Component& CustomizationView::RoutineHost() {
    if (engine::Component* host = host_.Get()) return *host;
    return *this;
}

// A bought item shows "BOUGHT" without a coin and stays clickable, so it can be worn. One for sale
// shows its price even if the player cannot pay, because the click then leads to the coins window.
// One without a price shows a dash and is disabled.
void CustomizationView::SetPrices(CustomType type, const Owned& owned, const std::vector<int>& prices) {
    ItemsPanel& panel = _itemsPanels[static_cast<std::size_t>(KindIndex(type))];
    for (int i = 0; i < kItems; ++i) {
        Item& item = panel.items[static_cast<std::size_t>(i)];
        const bool bought = owned[static_cast<std::size_t>(i)];
        const int price = GarageShopData::PriceAt(prices, i);
        const bool forSale = GarageShopData::ForSale(price);
        if (item.coin) item.coin->SetActive(!bought && forSale);
        if (item.price)
            item.price->SetText(bought    ? StringExtensions::Localize("BOUGHT")
                                : forSale ? std::to_string(price)
                                          : std::string(kUnavailable));
        if (item.button) item.button->SetInteractable(bought || forSale);
    }
}

void CustomizationView::HideAllItems(bool playAnim) {
    for (int kind = 0; kind < kKinds; ++kind) HideItemsPanel(kind, playAnim);
}

void CustomizationView::HideItemsPanel(int kind, bool playAnim) {
    ItemsPanel& panel = _itemsPanels[static_cast<std::size_t>(kind)];
    Motion& motion = itemsMotion_[static_cast<std::size_t>(kind)];
    if (!Shown(panel)) return;
    // Runs after this function has returned if the panel slides, so it captures the kind by value
    // and looks the panel up again.
    auto hide = [this, kind] {
        TuckDetails(kind);
        _itemsPanels[static_cast<std::size_t>(kind)].object->SetActive(false);
    };
    if (playAnim) {
        // Already sliding out: let it go on.
        if (!motion.closing) SlideOut(panel, motion, hide);
        return;
    }
    // The queued callback is dropped before the clip stops, leaving the direct call below to do
    // the hiding.
    motion.done = nullptr;
    motion.closing = false;
    if (panel.anim) panel.anim->Stop();
    hide();
}

void CustomizationView::TuckDetails(int kind) {
    for (Item& item : _itemsPanels[static_cast<std::size_t>(kind)].items) {
        if (!item.detail) continue;
        item.detail->Stop();
        // Stopping alone would leave the detail wherever it was, so it is put back to the clip's
        // start.
        item.detail->Sample(kMoveOutPanel, 0);
    }
}

// `unequip` tells what was just done, so the caption offers the opposite: true shows the equip
// look. A waiting re-apply is stopped first, or it would bring the old caption back.
void CustomizationView::SetUnequipItem(CustomType type, int item, bool unequip) {
    if (item < 0 || item >= kItems) return;
    const int kind = KindIndex(type);
    StopLooks(kind);
    Item& slot = _itemsPanels[static_cast<std::size_t>(kind)].items[static_cast<std::size_t>(item)];
    ApplyItemButtonLook(slot.image, slot.text, unequip ? ItemButtonLook::Equip : ItemButtonLook::Unequip);
}

void CustomizationView::SetZorSkin(CustomType type, int item) {
    // The figure's clip shows item i at level i + 1 and nothing at level 0.
    if (PlayerShopSkiner* figure = Zor.Get()) figure->ChangeSkin(item + 1, ClothesKindOf(type).clip);
}

// Null stands for an index out of range as well as for an item without a detail panel, so callers
// have one test to make.
engine::Animation* CustomizationView::DetailOf(CustomType type, int index) const {
    if (index < 0 || index >= kItems) return nullptr;
    return _itemsPanels[static_cast<std::size_t>(KindIndex(type))].items[static_cast<std::size_t>(index)].detail;
}

// `disable` plays the clip backward, which folds the detail away.
void CustomizationView::ShowItem(CustomType type, int index, bool disable) {
    engine::Animation* detail = DetailOf(type, index);
    if (!detail) return;
    if (disable)
        detail->PlayBackward(kMoveOutPanel);
    else
        detail->Play(kMoveOutPanel);
}

void CustomizationView::HideItem(CustomType type, int index) { ShowItem(type, index, true); }

// Detail panels are not counted, so this can be false while one is still moving.
bool CustomizationView::IsAnimPlaying() const {
    // A clip on a hidden panel never advances: only shown panels count.
    auto moving = [](const Panel& panel) {
        return panel.anim && panel.object && panel.object->activeInHierarchy() && panel.anim->isPlaying();
    };
    if (moving(_mainCustPanel)) return true;
    for (const ItemsPanel& panel : _itemsPanels)
        if (moving(panel)) return true;
    return false;
}

void CustomizationView::OnDestroy() {
    // Waiting routines use this view's members but may be hosted by the garage logic, whose life
    // is not tied to the view's.
    for (int kind = 0; kind < kKinds; ++kind) StopLooks(kind);
}
