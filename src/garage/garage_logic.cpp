/*
 * Wires the garage together when its scene starts, then passes requests for the close-up camera,
 * the gun and the windows on to whoever carries them out. Start takes the progress records, adds
 * the model to this same object and hands it the view, the prices and the callbacks; a second
 * later a routine asks the model for the active vehicle and lifts the loading cover. The camera
 * and gun calls look the model up through its Ref, so before Start or without a view they do
 * nothing.
 */
#include "garage/garage_logic.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/flow/game.h"
#include "garage/garage_model.h"
#include "garage/garage_view.h"
#include "progress/config.h"
#include "progress/game_energy.h"

GarageLogic::ShopData GarageLogic::GetShopData() {
    ShopData data = Config::Load<ShopData>(kShopDataName);
    data.ReportMissing(kShopDataName);
    return data;
}

GarageModel* GarageLogic::garageModel() const { return _garageModel.Get(); }

void GarageLogic::Start() {
    Game::OnStateChange(gameState::Garage);
    _pGame = &Progress::game();
    _pCarUpgrades = &Progress::GetCar(0);
    _pPlayerUpgrades = &Progress::Player();
    auto refreshCoins = [this](Progress::Game& game) {
        if (GarageModel* model = _garageModel.Get()) model->SetCurrency(game.currency);
    };
    auto openCoins = [this](Progress::Game&) { ShowGetCoinsAndFuelWindow(true); };

    GarageView* view = engine::FindObjectOfType<GarageView>();
    if (!view) {
        engine::Log::Error("GarageLogic: the scene has no garage view");
        return;
    }
    GarageModel* model = gameObject().AddComponent<GarageModel>();
    _garageModel = model;
    model->Init(*view, *this, *_pGame, *_pCarUpgrades, *_pPlayerUpgrades, GetShopData(), refreshCoins, openCoins);
    // Has to come before the first CheckForSpawn: building the first vehicle also creates the
    // upgrades model, which needs its view.
    model->SetAreaViews(view->upgradesView, view->customizationView, view->premiumView);
    model->SetFuel(GameEnergy::GetEnergy());
    StartRoutine(ShowFirstCar());
}

engine::Routine GarageLogic::ShowFirstCar() {
    co_await engine::WaitRealSeconds{1};
    if (GarageModel* model = _garageModel.Get()) model->CheckForSpawn(_pGame->activeCar);
    // The first vehicle is built inside CheckForSpawn itself, not in a later frame, so it already
    // stands on the lift when the cover goes.
    if (engine::GameObject* preloader = _preloader.Get()) preloader->SetActive(false);
}

void GarageLogic::SetCustomCamera(bool enable) {
    if (GarageModel* model = _garageModel.Get()) model->SetCustomCamera(enable);
}

void GarageLogic::SetSuperGun(bool enable) {
    if (GarageModel* model = _garageModel.Get()) model->SetSuperGun(enable);
}

void GarageLogic::ShowGetCoinsAndFuelWindow(bool isShowCurrency) { _getCoinsAndFuel.Open(*this, isShowCurrency); }

void GarageLogic::ShowDialogWindow(DialogWindowModel::DialogType type, std::function<void()> closeCallback) {
    _dialogWindow.Open(*this, type, std::move(closeCallback));
}

void GarageLogic::ShowFortune(std::function<void()> callbackClose) { _fortune.Open(*this, std::move(callbackClose)); }

void GarageLogic::ShowConnectionDialog(bool isConnected) {
    _dialogWindow.Open(*this, DialogWindowModel::DialogType::Connection, {}, isConnected);
}
