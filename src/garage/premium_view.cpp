/*
 * Drives the premium panel's widgets and passes presses on to the controller. The area's builder
 * must fill the public fields before Init hooks up the buttons and the panel's animation. Opening
 * and closing play one clip in opposite directions, and `_closing` tells the finish handler which
 * of them ended. SetPremiumItems derives the button looks and prices from what is bought and
 * equipped, so it can be repeated at will.
 */
#include "garage/premium_view.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/i_premium_controller.h"
#include "garage/panel_clips.h"
#include "garage/premium_items.h"
#include "progress/progress.h"

#include <string>

namespace {

// The price text starts right of its coin, and takes the coin's place once the coin is hidden.
constexpr float kCoinRoom = 30;

}  // namespace

void PremiumView::Init(IPremiumController& controller) {
    _controller = &controller;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // The object's name carries the item number: "1" reaches the controller as text and is
        // read there as item 0.
        const std::string& showName = item.showButton->gameObject().name();
        item.showButton->onClick.Add([this, &showName] { _controller->OnShowItemClick(showName); });
        if (static_cast<int>(i) == kPremiumSuperGun) {
            item.buyButton->onClick.Add([this] { _controller->OnSuperGunClick(); });
        } else {
            const std::string& buyName = item.buyButton->gameObject().name();
            item.buyButton->onClick.Add([this, &buyName] { _controller->OnPremiumClick(buyName); });
        }
    }
    // The subscription is kept in a member, and other clips' endings are filtered out by name.
    _panelFinished = _premiumPanelAnim->onFinished.Subscribe([this](const std::string& clip) {
        if (clip == kCustomPanelAnim) OnPanelAnimFinished();
    });
}

void PremiumView::SetPremiumPanel(bool enable) {
    if (enable) {
        // Cleared before the clip plays, so that reopening during a closing slide doesn't end with
        // the panel switched off.
        _closing = false;
        _premiumPanel->SetActive(true);
        _premiumPanelAnim->PlayBackward(kCustomPanelAnim);
        // Keys and pad go on from the first item's buy button.
        if (engine::EventSystem* events = engine::EventSystem::current()) events->focus().SetFocus(*items[0].buyButton);
        return;
    }
    // Under an inactive parent there is no slide to wait for, so the panel is switched off
    // directly.
    if (!_premiumPanel->activeInHierarchy()) {
        _premiumPanel->SetActive(false);
        return;
    }
    _closing = true;
    _premiumPanelAnim->Play(kCustomPanelAnim);
}

// Opening ends here too, and must leave the panel on. After a closing slide the details are tucked
// in, so the next opening starts with none out.
void PremiumView::OnPanelAnimFinished() {
    if (!_closing) return;
    _closing = false;
    ResetItemsAnim();
    _premiumPanel->SetActive(false);
}

// `disable` true plays the clip backward, which slides the detail in.
void PremiumView::ShowPremiumItem(int index, bool disable) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    engine::Animation* anim = items[static_cast<std::size_t>(index)].detailAnim;
    if (disable)
        anim->PlayBackward(kMoveOutPanel);
    else
        anim->Play(kMoveOutPanel);
}

void PremiumView::ResetItemsAnim() {
    for (std::size_t i = 0; i < items.size(); ++i) HideItem(static_cast<int>(i));
}

// A hidden panel counts as still, so a slide cut short by hiding doesn't block presses.
bool PremiumView::IsAnimPlaying() const {
    return _premiumPanel->activeInHierarchy() && _premiumPanelAnim->IsPlaying(kCustomPanelAnim);
}

void PremiumView::SetLoadingGOActive(bool active) { _loadingTextObj->SetActive(active); }

// Works in two passes: each button first gets "BUY" or "EQUIP", then the items in use are changed
// to "UNEQUIP". An `activeItem` of -1 changes no vehicle's button; the super gun's state comes
// from the progress instead.
void PremiumView::SetPremiumItems(const std::array<bool, 5>& bought, int activeItem) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        if (bought[i])
            SetBtnEquip(index);
        else
            SetBtnBuy(index);
    }
    if (activeItem >= 0 && activeItem < static_cast<int>(items.size()) && activeItem != kPremiumSuperGun &&
        bought[static_cast<std::size_t>(activeItem)])
        SetBtnUnequip(activeItem);
    if (Progress::premium().superGunEquiped && bought[kPremiumSuperGun]) SetBtnUnequip(kPremiumSuperGun);
    SetPrices(bought);
}

void PremiumView::SetPrices(const std::array<bool, 5>& bought) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        item.coin->SetActive(!bought[i]);
        engine::RectOf(item.priceText->gameObject()).Stretch(bought[i] ? 0 : kCoinRoom, 0, 0, 0);
        item.priceText->SetText(bought[i] ? StringExtensions::Localize("BOUGHT") : std::to_string(kPremiumItems[i].price));
    }
}

void PremiumView::SetBtnBuy(int index) { ApplyLook(index, ItemButtonLook::Buy); }

void PremiumView::SetBtnEquip(int index) { ApplyLook(index, ItemButtonLook::Equip); }

void PremiumView::SetBtnUnequip(int index) { ApplyLook(index, ItemButtonLook::Unequip); }

void PremiumView::ApplyLook(int index, ItemButtonLook look) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const Item& item = items[static_cast<std::size_t>(index)];
    ApplyItemButtonLook(item.buyImage, item.buyText, look);
}

// Tucks the detail in at once, without a slide. Stopping comes first, so that a running clip can't
// move the panel away from the sampled start pose.
void PremiumView::HideItem(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    engine::Animation* anim = items[static_cast<std::size_t>(index)].detailAnim;
    anim->Stop();
    anim->Sample(kMoveOutPanel, 0);
}
