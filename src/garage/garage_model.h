// The garage's rules: which vehicle is shown (built once per id and kept), which shopping area
// is open, the race start and the other buttons; owns the three areas' models.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "garage/i_garage_controller.h"
#include "garage/shop_data.h"
#include "progress/progress.h"

#include <array>
#include <functional>
#include <memory>

class CarController;
class CustomizationModel;
class GarageLogic;
class ICustomizationView;
class IGarageView;
class IPremiumView;
class IUpgradesView;
class PlayerShopSkiner;
class PremiumModel;
class UpgradesModel;

class GarageModel : public engine::Component, public IGarageController {
public:
    static constexpr int kVehicles = 5;

    using GameCallback = std::function<void(Progress::Game&)>;

    GarageModel();
    ~GarageModel() override;

    void Init(IGarageView& view, GarageLogic& garageLogic, Progress::Game& pGame, Progress::CarUpgrades& pCarUpgrades,
              Progress::PlayerUpgrades& pPlayerUpgrades, const GarageShopData& shopData, GameCallback gameCallback,
              GameCallback getCoinsFuelCallBack);

    // The three areas' widgets; an area without them stays closed.
    void SetAreaViews(IUpgradesView* upgrades, ICustomizationView* customization, IPremiumView* premium);

    // Shows the vehicle of id `target` (5 is read as 4), building it the first time.
    void CheckForSpawn(int target);
    void SetCurrency(int value);
    void SetFuel(int value);
    void SetSuperGun(bool enable);
    void SetGun(int level);
    void RefreshGarage(int currency);
    bool IsCustCamera() const;
    void SetCustomCamera(bool enable);
    GarageLogic& GL() const { return *_garageLogic; }

    void OnUpgradesClick() override;
    void OnCustomizationClick() override;
    void OnPremiumClick() override;
    void OnAddCurrencyClick() override;
    void OnAddFuelClick() override;
    void OnGoClick() override;
    void OnBackClick() override;
    void OnAchClick() override;
    void OnScoreClick() override;
    void OnMailClick() override;
    void OnFortuneClick() override;
    // Escape: an open clothes kind back to the kinds, an open detail panel in, else back to the menu.
    void OnEscape();

    // The shown vehicle's controller and the garage's driver figure; null until the first vehicle is built.
    CarController* car() const;
    PlayerShopSkiner* playerSkin() const;
    // Null until first used.
    UpgradesModel* upgradesModel() const { return _upgradesModel.get(); }
    CustomizationModel* customizationModel() const { return _custModel.get(); }
    PremiumModel* premiumModel() const { return _premiumModel.get(); }
    bool firstStart = true;

private:
    void InitCar(int current);
    engine::Routine BuildCarLater(int current);
    engine::Routine HideRaceBarsSoon(engine::Ref<engine::GameObject> car);
    void CreateUpgradesModel();
    void CreateCustomizationModel();
    void CloseUpgrades();
    void CloseCustomization();
    void ClosePremium();
    bool AnyPanelAnimating(bool withUpgrades) const;
    bool BaseVehicleActive() const;
    void OpenGameService(bool achievements);
    void PressedArea(int pointer);

    IGarageView* _view = nullptr;
    IUpgradesView* _upgradesView = nullptr;
    ICustomizationView* _customizationView = nullptr;
    GarageLogic* _garageLogic = nullptr;
    std::unique_ptr<UpgradesModel> _upgradesModel;
    std::unique_ptr<CustomizationModel> _custModel;
    std::unique_ptr<PremiumModel> _premiumModel;
    Progress::Game* _pGame = nullptr;
    Progress::CarUpgrades* _pCarUpgrades = nullptr;
    Progress::PlayerUpgrades* _pPlayerUpgrades = nullptr;
    GameCallback _gameCallBack;
    GameCallback _getCoinsFuelCallback;
    GarageShopData _shopData;
    engine::Ref<CarController> _car;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<PlayerShopSkiner> _playerSkin;
    std::array<engine::Ref<engine::GameObject>, kVehicles> cars;
    std::array<engine::Ref<CarController>, kVehicles> cars2d;
    bool _upgOpen = false;
    bool _premiumUpgOpen = false;
    bool _custOpen = false;
    bool _premiumOpen = false;
    // GO or back pressed: the scene is on its way out.
    bool _leaving = false;
};
