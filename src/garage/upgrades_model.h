// The upgrades area: five upgrades in five levels bought for coins, their previews on the shown
// vehicle and the driver figure, and the read-only panel of a premium vehicle.
#pragma once

#include "engine/core/ref.h"
#include "garage/i_upgrades_controller.h"
#include "garage/shop_data.h"
#include "garage/upgrade_figures.h"
#include "progress/progress.h"

#include <functional>
#include <memory>

class AudioAction;
class CarController;
class GarageLogic;
class IUpgradesView;
class PlayerShopSkiner;

class UpgradesModel : public IUpgradesController {
public:
    enum class UpgType { gun = 0, armor = 1, launcher = 2, recharger = 3, ram = 4 };
    static constexpr int kMaxLevel = 5;
    static constexpr int kItems = 5;
    // A second buy press this soon after a purchase (real seconds) is the same click twice.
    static constexpr double kBuyLock = 0.5;
    // The upgrade shown in each slot.
    static constexpr UpgType kSlots[kItems] = {UpgType::gun, UpgType::launcher, UpgType::armor, UpgType::recharger,
                                               UpgType::ram};
    static constexpr int SlotOf(UpgType type) {
        for (int slot = 0; slot < kItems; ++slot)
            if (kSlots[slot] == type) return slot;
        return 0;
    }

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
    // Escape: the open detail panel (of either panel) goes in; false when none was out.
    bool CloseOpenDetail();
    void HideItem(int index);

    // What a buy press of that upgrade does, with every guard of a press.
    void Buy(UpgType type);
    int LevelOf(UpgType type) { return Level(type); }
    // The price of the upgrade's next level; kNoPrice at the top or when nothing can be sold.
    int NextPrice(UpgType type) {
        const int level = Level(type);
        return level >= kMaxLevel ? GarageShopData::kNoPrice : Price(type, level);
    }

    void OnGunClick() override;
    void OnArmorClick() override;
    void OnLauncherClick() override;
    void OnRechargerClick() override;
    void OnRamClick() override;
    void OnShowUpgrade(std::string_view index) override;
    void OnShowSuperCarUpgrade(std::string_view index) override;

private:
    int& Level(UpgType type);
    // The price of the next level; kNoPrice when the table lacks it or the data has nothing to sell.
    int Price(UpgType type, int level) const;
    void SetUpgradePrice(UpgType type, int level);
    void SetProgress(UpgType type, int level);
    void ChangeLook(UpgType type, int level);
    void CloseDetail();
    // The close-up for the gun's detail panel; the garage is asked only when it changes.
    void SendCamera(bool closeUp);
    void SetItemDetail(UpgType type);
    void SetSuperCarItems();
    void SetGunLook(int level);
    void SetCarLook(int level, const char* clip);

    IUpgradesView* _view;
    GarageLogic* _garageLogic;
    Progress::Game* _pGame;
    Progress::CarUpgrades* _pCarUpgrades;
    Progress::PlayerUpgrades* _pPlayerUpgrades;
    std::function<void()> _gameCallback;
    GarageShopData _shopData;
    engine::Ref<CarController> _carController;
    engine::Ref<PlayerShopSkiner> _playerController;
    std::shared_ptr<AudioAction> snd_onBuyItem;
    std::shared_ptr<AudioAction> snd_onUpgradeCar;
    std::shared_ptr<AudioAction> snd_onUpgradeGun;
    int _prev = -1;
    int _superCarPrev = -1;
    // Show presses count only on an open panel (not on one sliding out).
    bool _upgradesOpen = false;
    bool _superCarOpen = false;
    bool _closeUp = false;
    // The base vehicle's and the driver's figures, as the race reads them.
    UpgradeFigures _figures{0};
    double _buyLockedUntil = -1;
};
