// The clothes area: five kinds of five items for the driver, bought once for coins, then put on
// and taken off; the figure shows the result and previews an item's detail.
#pragma once

#include "garage/i_customization_controller.h"
#include "garage/shop_data.h"
#include "progress/progress.h"

#include <functional>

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
    // Open item panels play their animation backward.
    void DisableAll();
    // The figure shows the equipped clothes of every kind.
    void ResetPreview();
    bool IsSubPanelsOpened() const;
    void IsSubPanelsOpened(bool value);
    bool IsAnimPlaying() const;
    // 5 × the smallest number of owned items over the five kinds: the pieces in complete sets.
    int CountSetsOfClothes() const;
};
