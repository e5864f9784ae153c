// The garage scene's set-up: the progress records and callbacks handed to the model, the vehicle
// shown after the first second, and the windows the garage opens on top of itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "garage/shop_data.h"
#include "garage/windows/window_openers.h"
#include "progress/progress.h"

#include <functional>

class GarageModel;

class GarageLogic : public engine::Component {
public:
    using ShopData = GarageShopData;
    static constexpr const char* kShopDataName = "shopData";

    // The price table, read each time a garage starts.
    static ShopData GetShopData();

    // The close-up camera (clothes, the gun previews) or back.
    virtual void SetCustomCamera(bool enable);
    // The driver figure's gun: the super gun, or back to the vehicle's own.
    virtual void SetSuperGun(bool enable);
    // With `isShowCurrency` on its coins side (a buyer without enough coins).
    virtual void ShowGetCoinsAndFuelWindow(bool isShowCurrency);
    virtual void ShowDialogWindow(DialogWindowModel::DialogType type, std::function<void()> closeCallback);
    // The fortune wheel over the garage; `callbackClose` runs each time it closes.
    virtual void ShowFortune(std::function<void()> callbackClose);
    // The achievements and leaderboards buttons without the game service.
    void ShowConnectionDialog(bool isConnected);

    GarageModel* garageModel() const;

    engine::Ref<engine::GameObject> _preloader;

    void Start() override;

private:
    engine::Routine ShowFirstCar();

    Progress::Game* _pGame = nullptr;
    Progress::CarUpgrades* _pCarUpgrades = nullptr;
    Progress::PlayerUpgrades* _pPlayerUpgrades = nullptr;
    engine::Ref<GarageModel> _garageModel;
    CoinsAndFuelOpener _getCoinsAndFuel;
    DialogOpener _dialogWindow;
    FortuneOpener _fortune;
};
