// What the clothes area's model asks of its widgets and of the driver figure.
#pragma once

#include "garage/customization_model.h"

#include <array>
#include <functional>
#include <vector>

class ICustomizationController;

class ICustomizationView {
public:
    using CustomType = CustomizationModel::CustomType;
    // A kind's owned flags, as the progress record keeps them; the view may read them again later.
    using Owned = std::array<bool, 5>;

    virtual ~ICustomizationView() = default;

    // Wires the buttons to the controller and finds the driver figure.
    virtual void Init(ICustomizationController& controller) = 0;
    // The main panel with the five kind buttons slides in, or out and hides.
    virtual void SetMainCustomPanel(bool enable) = 0;
    // Shows the kind's item panel (the others hide) with "BUY", "EQUIP" or "UNEQUIP" on each item,
    // `equipped` −1 for none; `playAnim` slides it in.
    virtual void SetCustomItemsPanel(CustomType type, const Owned& owned, int equipped, bool playAnim) = 0;
    // "BOUGHT" for owned items, else the price; a price the table lacks shows the item unavailable.
    virtual void SetPrices(CustomType type, const Owned& owned, const std::vector<int>& prices) = 0;
    // Every item panel closes and hides.
    virtual void HideAllItems(bool playAnim) = 0;
    // The equipped item's button: "EQUIP" once it is taken off, else "UNEQUIP".
    virtual void SetUnequipItem(CustomType type, int item, bool unequip) = 0;
    // The figure wears `item` of the kind, −1 for nothing.
    virtual void SetZorSkin(CustomType type, int item) = 0;
    // The main panel's motion; `callback` runs when it ends. Reverse slides it in.
    virtual void StartCustomPanelAnim(std::function<void()> callback, bool isReverse) = 0;
    // An item's detail panel slides out, or back in when `disable`.
    virtual void ShowHatItem(int index, bool disable) = 0;
    virtual void ShowJacketItem(int index, bool disable) = 0;
    virtual void ShowStrapItem(int index, bool disable) = 0;
    virtual void ShowPantsItem(int index, bool disable) = 0;
    virtual void ShowShoesItem(int index, bool disable) = 0;
    // While a panel of the area moves.
    virtual bool IsAnimPlaying() const = 0;
    // The item's detail panel slides back in.
    virtual void HideItem(CustomType type, int index) = 0;
};
