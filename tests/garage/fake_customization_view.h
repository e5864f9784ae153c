// The clothes area's widgets as records: what each item button and price reads, which panels
// and detail panels are out, what the figure wears.
#pragma once

#include "garage/i_customization_view.h"
#include "garage/panel_clips.h"
#include "garage/shop_data.h"

#include <array>
#include <string>

// Setters write straight into public records that a test reads back, so a result is there as soon
// as the call returns.
class FakeCustomizationView : public ICustomizationView {
public:
    struct Kind {
        std::array<std::string, 5> looks;   // "BUY", "EQUIP", "UNEQUIP"
        std::array<std::string, 5> prices;  // "BOUGHT", the price, or "-" when not for sale
        std::array<bool, 5> detailOut{};
        // Stays -1 until SetZorSkin is called for this type.
        int worn = -1;
        bool shown = false;
        int refreshes = 0;
    };

    ICustomizationController* controller = nullptr;
    std::array<Kind, 5> kinds;
    bool mainShown = false;
    bool animPlaying = false;

    // The enum value is the index, so it must lie within 0 to 4.
    Kind& of(CustomType type) { return kinds[static_cast<std::size_t>(type)]; }

    void Init(ICustomizationController& c) override { controller = &c; }
    void SetMainCustomPanel(bool enable) override { mainShown = enable; }
    void SetCustomItemsPanel(CustomType type, const Owned& owned, int equipped, bool) override {
        // One panel is out at a time: all are hidden before the asked one is shown.
        for (Kind& kind : kinds) kind.shown = false;
        Kind& kind = of(type);
        kind.shown = true;
        ++kind.refreshes;
        for (std::size_t i = 0; i < 5; ++i)
            kind.looks[i] = ItemButtonKey(owned[i] ? ItemButtonLook::Equip : ItemButtonLook::Buy);
        // Only an owned item can read Unequip. With items 0 and 1 owned, equipped 1 gives Equip,
        // Unequip, Buy, Buy, Buy; equipped -1 or 2 leaves Equip, Equip, Buy, Buy, Buy.
        if (equipped >= 0 && equipped < 5 && owned[static_cast<std::size_t>(equipped)])
            kind.looks[static_cast<std::size_t>(equipped)] = ItemButtonKey(ItemButtonLook::Unequip);
    }
    void SetPrices(CustomType type, const Owned& owned, const std::vector<int>& prices) override {
        for (std::size_t i = 0; i < 5; ++i) {
            const int price = GarageShopData::PriceAt(prices, static_cast<int>(i));
            // Ownership is asked before the price, so an owned item reads "BOUGHT" even when it is
            // not for sale.
            of(type).prices[i] = owned[i] ? "BOUGHT" : GarageShopData::ForSale(price) ? std::to_string(price) : "-";
        }
    }
    void HideAllItems(bool) override {
        // Looks, prices, the worn item and the refresh count outlive the hiding.
        for (Kind& kind : kinds) {
            kind.shown = false;
            kind.detailOut = {};
        }
    }
    void SetUnequipItem(CustomType type, int item, bool unequip) override {
        // The flag tells that the item was taken off, so true puts the Equip look on its button.
        of(type).looks[static_cast<std::size_t>(item)] = ItemButtonKey(unequip ? ItemButtonLook::Equip : ItemButtonLook::Unequip);
    }
    void SetZorSkin(CustomType type, int item) override { of(type).worn = item; }
    void StartCustomPanelAnim(std::function<void()> callback, bool) override {
        // Runs before the call returns, and animPlaying keeps the value the test gave it.
        if (callback) callback();
    }
    void ShowHatItem(int index, bool disable) override { Detail(CustomType::hats, index, disable); }
    void ShowJacketItem(int index, bool disable) override { Detail(CustomType::jackets, index, disable); }
    void ShowStrapItem(int index, bool disable) override { Detail(CustomType::belts, index, disable); }
    void ShowPantsItem(int index, bool disable) override { Detail(CustomType::pants, index, disable); }
    void ShowShoesItem(int index, bool disable) override { Detail(CustomType::shoes, index, disable); }
    bool IsAnimPlaying() const override { return animPlaying; }
    void HideItem(CustomType type, int index) override { Detail(type, index, true); }

private:
    // Callers pass whether to take the panel in; the record holds the opposite. The index must be
    // 0 to 4.
    void Detail(CustomType type, int index, bool disable) { of(type).detailOut[static_cast<std::size_t>(index)] = !disable; }
};
