// What the premium area's model asks of its widgets. Items are indexed 0 to 4 as in the item table.
#pragma once

#include <array>

class IPremiumController;

class IPremiumView {
public:
    virtual ~IPremiumView() = default;

    // Wires the show and buy buttons to the controller.
    virtual void Init(IPremiumController& controller) = 0;
    // Opening slides the panel in; closing slides it out, then tucks every detail panel and hides it.
    virtual void SetPremiumPanel(bool enable) = 0;
    // The item's detail panel slides out, or back in with `disable`.
    virtual void ShowPremiumItem(int index, bool disable) = 0;
    // Every detail panel tucked in at once.
    virtual void ResetItemsAnim() = 0;
    // While the panel slides in or out.
    virtual bool IsAnimPlaying() const = 0;
    virtual void SetLoadingGOActive(bool active) = 0;
    // Prices and the buy buttons' looks; `activeItem` is the item of the active vehicle, -1 for
    // the base vehicle. The super gun's look follows the progress.
    virtual void SetPremiumItems(const std::array<bool, 5>& bought, int activeItem) = 0;
    virtual void SetBtnBuy(int index) = 0;
    virtual void SetBtnEquip(int index) = 0;
    virtual void SetBtnUnequip(int index) = 0;
    // The item's detail panel tucked in at once.
    virtual void HideItem(int index) = 0;
};
