// The upgrades area: five upgrades in five levels bought for coins, their previews on the shown
// vehicle and the driver figure, and the read-only panel of a premium vehicle.
#pragma once

#include "garage/i_upgrades_controller.h"
#include "garage/shop_data.h"
#include "progress/progress.h"

#include <functional>

class CarController;
class GarageLogic;
class IUpgradesView;
class PlayerShopSkiner;

class UpgradesModel : public IUpgradesController {
public:
    enum class UpgType { gun = 0, armor = 1, launcher = 2, recharger = 3, ram = 4 };

    // `gameCallback` refreshes the garage's coin text.
    UpgradesModel(IUpgradesView& view, GarageLogic& garageLogic, Progress::Game& pGame,
                  Progress::CarUpgrades& pCarUpgrades, Progress::PlayerUpgrades& pPlayerUpgrades,
                  const GarageShopData& shopData, std::function<void()> gameCallback, CarController* carController,
                  PlayerShopSkiner* playerController);

    // Both also forget the open detail panel.
    void SetUpgradesPanel(bool enable);
    void SetSuperCarUpgrades(bool enable);
    // `slot` 0 gun, 1 launcher, 2 armor, 3 recharger, 4 ram.
    void SetPreview(int slot, bool show);
    void ResetPreview();
    void SetGunLevel(int level);
    bool IsAnimPlaying() const;
    void RefreshUpgrades();
    void ChangeCar(CarController* car);
    void HideItem(int index);

    void OnGunClick() override;
    void OnArmorClick() override;
    void OnLauncherClick() override;
    void OnRechargerClick() override;
    void OnRamClick() override;
    void OnShowUpgrade(std::string_view index) override;
    void OnShowSuperCarUpgrade(std::string_view index) override;
};
