// The clothes area: five kinds of five items for the driver, bought once for coins, then put on
// and taken off; the figure shows the result and previews an item's detail.
#pragma once

#include "garage/i_customization_controller.h"
#include "garage/shop_data.h"
#include "progress/progress.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class GarageLogic;
class ICustomizationView;

class CustomizationModel : public ICustomizationController {
public:
    enum class CustomType { hats = 0, jackets = 1, belts = 2, pants = 3, shoes = 4 };

    // `callBack` refreshes the garage's coin text.
    CustomizationModel(ICustomizationView& view, GarageLogic& garageLogic, Progress::PlayerUpgrades& pPlayerUpgrades,
                       Progress::Game& pGame, const GarageShopData& shopData, std::function<void()> callBack);

    // The main panel; all open item panels close and hide with it.
    void SetMainCustPanel(bool enable);
    // Open item panels slide out and hide.
    void DisableAll();
    // The figure shows the equipped clothes of every kind.
    void ResetPreview();
    bool IsSubPanelsOpened() const;
    void IsSubPanelsOpened(bool value);
    bool IsAnimPlaying() const;
    // 5 × the smallest number of owned items over the five kinds: the pieces in complete sets.
    int CountSetsOfClothes() const { return CountSetsOfClothes(_pPlayerUpgrades); }
    static int CountSetsOfClothes(const Progress::PlayerUpgrades& p);

    void OnHatsClick() override { OpenKind(CustomType::hats); }
    void OnJacketsClick() override { OpenKind(CustomType::jackets); }
    void OnStrapsClick() override { OpenKind(CustomType::belts); }
    void OnPantsClick() override { OpenKind(CustomType::pants); }
    void OnShoesClick() override { OpenKind(CustomType::shoes); }
    void OnHatItemClick(std::string_view index) override { OnItemClick(CustomType::hats, index); }
    void OnJacketItemClick(std::string_view index) override { OnItemClick(CustomType::jackets, index); }
    void OnStrapItemClick(std::string_view index) override { OnItemClick(CustomType::belts, index); }
    void OnPantsItemClick(std::string_view index) override { OnItemClick(CustomType::pants, index); }
    void OnShoesItemClick(std::string_view index) override { OnItemClick(CustomType::shoes, index); }
    void OnShowHatsClick(std::string_view index) override { OnShowClick(CustomType::hats, index); }
    void OnShowJacketClick(std::string_view index) override { OnShowClick(CustomType::jackets, index); }
    void OnShowStrapsClick(std::string_view index) override { OnShowClick(CustomType::belts, index); }
    void OnShowPantsClick(std::string_view index) override { OnShowClick(CustomType::pants, index); }
    void OnShowShoesClick(std::string_view index) override { OnShowClick(CustomType::shoes, index); }
    void OnItemsBackClick() override;

private:
    static constexpr int kKinds = 5;
    static constexpr int kItems = 5;

    // One kind's records: what is owned and worn, its prices, its open detail panel.
    struct Kind {
        std::array<bool, kItems>& owned;
        int& equipped;
        const std::vector<int>& prices;
        int& prev;
    };
    Kind KindOf(CustomType type);

    void OpenKind(CustomType type);
    void OnItemClick(CustomType type, std::string_view name);
    void Buy(CustomType type, Kind& kind, int item, int price);
    void OnShowClick(CustomType type, std::string_view name);
    void ShowDetail(CustomType type, int index, bool disable);
    // The kind's open detail panel slides back in, and the figure leaves its preview.
    void CloseDetail(CustomType type, Kind& kind);
    void ForgetDetails();

    ICustomizationView& _view;
    GarageLogic& _garageLogic;
    Progress::PlayerUpgrades& _pPlayerUpgrades;
    Progress::Game& _pGame;
    GarageShopData _shopData;
    std::function<void()> _callBack;
    int _prevHat = -1;
    int _prevJacket = -1;
    int _prevStraps = -1;
    int _prevPants = -1;
    int _prevShoes = -1;
    bool _custSubPanelOpen = false;
    // One toggle for all five kinds: taking off one kind's item leaves it false for the next.
    bool _unequip = true;
};
