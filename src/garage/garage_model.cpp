/*
 * Decides which vehicle stands in the garage, which of the three shopping areas is open and when
 * the scene is left. A vehicle is built from its template when first asked for, posed on the lift,
 * frozen and kept, so later requests only switch it on; the first build also creates the upgrades
 * model and opens its panel. A tab click closes the other areas before opening its own. Init has
 * to run first, since the other methods work through the view and records it stores, and
 * SetAreaViews before the first CheckForSpawn.
 */
#include "garage/garage_model.h"

#include "audio/audio.h"
#include "combat/driver_gun_level.h"
#include "combat/player_shop_skiner.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/flow/game.h"
#include "garage/customization_model.h"
#include "garage/garage_backdrop.h"
#include "garage/garage_logic.h"
#include "garage/i_garage_view.h"
#include "garage/premium_model.h"
#include "garage/upgrades_model.h"
#include "meta/achievements/game_center.h"
#include "progress/game_energy.h"
#include "progress/saturating.h"
#include "services/advert_wrapper.h"
#include "services/analytics_event.h"
#include "services/analytics_manager.h"
#include "services/game_service.h"
#include "ui/bar.h"
#include "vehicle/car_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr const char* kCarTemplatePrefix = "Car_";
constexpr const char* kSpawnPointName = "CarSpawnPoint";
constexpr int kRaptor = 4;
constexpr int kRaptorOldId = 5;

// 5 is an older id of the same vehicle; anything outside the known ids shows the base vehicle.
int VehicleId(int target) {
    // The result lies between 0 and 4, so it can index cars and cars2d without a further check: 5
    // gives 4, while 6 or -1 gives 0.
    if (target == kRaptorOldId) return kRaptor;
    if (target < 0 || target > kRaptorOldId) {
        engine::Log::Warning("Garage: no vehicle {}; the base vehicle is shown", target);
        return 0;
    }
    return target;
}

// Raises or lowers the vehicle, as posed, until its lowest wheel touches the lift's deck: the
// poses tilt and scale the vehicles differently, and none may stand in the floor.
void StandOnLift(engine::GameObject& car) {
    std::vector<engine::CircleCollider2D*> wheels;
    car.GetComponentsInChildren<engine::CircleCollider2D>(wheels, true);
    // Without a wheel there is nothing to measure: lowest would stay at the largest float and
    // throw the vehicle far down.
    if (wheels.empty()) return;
    float lowest = std::numeric_limits<float>::max();
    for (const engine::CircleCollider2D* wheel : wheels) {
        const engine::Transform& t = wheel->transform();
        const engine::Vec2 scale = t.lossyScale();
        // The larger axis of the scale gives the wheel's world radius, taken without sign because
        // a mirrored object has a negative scale. A wheel centred at y -8 with radius 0.5 and
        // scale 1.6 reaches down to -8.8.
        lowest = std::min(lowest, t.position().y - wheel->radius() * std::max(std::abs(scale.x), std::abs(scale.y)));
    }
    engine::Vec3 at = car.transform().position();
    // The whole vehicle moves by the gap between deck and wheel: with the deck at -10 and the
    // lowest point at -8.8 it goes down by 1.2.
    at.y += kGarageLiftTop - lowest;
    car.transform().SetPosition(at);
}

// The pose each vehicle takes on the lift.
void PlaceOnSpawnPoint(engine::GameObject& car, int id) {
    engine::Transform& t = car.transform();
    // The template's own scale is read before the change of parent and written back after it as
    // the local scale, so the spawn point's scale multiplies it.
    const engine::Vec2 scale = t.localScale();
    if (engine::GameObject* spawn = engine::Find(kSpawnPointName)) car.SetParent(spawn);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(0);
    t.SetLocalScale(scale);
    // Vehicle 3 gets a fixed scale in place of its template's, which under the scene's 1.6 spawn
    // point makes 2.72 in the world. Vehicle 1 takes nine tenths of its template's scale, and 0, 2
    // and 4 keep theirs.
    if (id == 2) {
        t.SetLocalRotation(-8);
        t.SetLocalPosition({0, -1.5f, 0});
    } else if (id == 3) {
        t.SetLocalScale({1.7f, 1.7f});
    } else if (id == 1) {
        t.SetLocalScale(scale * 0.9f);
    }
    // Comes last because rotation and scale both move the wheels. For a vehicle with wheels this
    // step settles the height, whatever y was set above.
    StandOnLift(car);
}

// The race's bars over a car have nothing to tell in the garage.
void HideRaceBars(engine::GameObject& car) {
    std::vector<Bar*> bars;
    car.GetComponentsInChildren<Bar>(bars, true);
    for (Bar* bar : bars) bar->gameObject().SetActive(false);
}

// A car on show stands still: no body of it takes part in the physics.
void StandStill(engine::GameObject& car) {
    std::vector<engine::Rigidbody2D*> bodies;
    car.GetComponentsInChildren<engine::Rigidbody2D>(bodies, true);
    for (engine::Rigidbody2D* body : bodies) {
        // A kinematic body no longer answers to forces but would still drift with the speed it
        // has, so both velocities are cleared too.
        body->SetKinematic(true);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the three
// area models, and unique_ptr needs their full types to delete them.
GarageModel::GarageModel() = default;
GarageModel::~GarageModel() = default;

CarController* GarageModel::car() const { return _car.Get(); }

PlayerShopSkiner* GarageModel::playerSkin() const { return _playerSkin.Get(); }

void GarageModel::Init(IGarageView& view, GarageLogic& garageLogic, Progress::Game& pGame,
                       Progress::CarUpgrades& pCarUpgrades, Progress::PlayerUpgrades& pPlayerUpgrades,
                       const GarageShopData& shopData, GameCallback gameCallback, GameCallback getCoinsFuelCallBack) {
    _view = &view;
    _garageLogic = &garageLogic;
    _pGame = &pGame;
    _pCarUpgrades = &pCarUpgrades;
    _pPlayerUpgrades = &pPlayerUpgrades;
    _shopData = shopData;
    _gameCallBack = std::move(gameCallback);
    _getCoinsFuelCallback = std::move(getCoinsFuelCallBack);
    // The view receives this model only after the records and callbacks are stored, so that a call
    // coming back from it finds them set.
    _view->Init(*this);
    SetCurrency(_pGame->currency);
    // May find no figure yet; InitCar looks again after building a vehicle.
    _playerSkin = engine::FindObjectOfType<PlayerShopSkiner>();
}

void GarageModel::SetAreaViews(IUpgradesView* upgrades, ICustomizationView* customization, IPremiumView* premium) {
    _upgradesView = upgrades;
    _customizationView = customization;
    // The premium model is made at once, unlike the other two, which wait for their first use. A
    // second call keeps the existing one.
    if (premium && !_premiumModel) _premiumModel = std::make_unique<PremiumModel>(*premium, *this);
}

void GarageModel::CheckForSpawn(int target) {
    // Hides whatever has been built so far; the requested vehicle is switched on again below.
    // Slots of vehicles not yet built hold empty Refs and are skipped.
    for (const auto& car : cars)
        if (engine::GameObject* object = car.Get()) object->SetActive(false);
    const int id = VehicleId(target);
    // A kept vehicle is shown at once and becomes the one the upgrades model works on. The very
    // first is built within this call, and a later new one through a routine that shows the
    // loading sign. A failed build leaves its slot empty, so the next request for that id tries
    // again.
    if (cars[static_cast<std::size_t>(id)].IsValid()) {
        _view->ShowCar(id);
        _car = cars2d[static_cast<std::size_t>(id)];
        if (_upgradesModel) _upgradesModel->ChangeCar(_car.Get());
    } else if (firstStart) {
        InitCar(id);
        firstStart = false;
    } else {
        StartRoutine(BuildCarLater(id));
    }
    // An equipped super gun wins over the vehicle's own rule; without it, vehicles 1 to 4 put the
    // best ordinary gun in the driver's hands.
    if (Progress::premium().superGunEquiped) SetGun(kSuperGunLevel);
    else if (id > 0) SetGun(kBestOrdinaryGunLevel);
}

engine::Routine GarageModel::BuildCarLater(int current) {
    if (_premiumModel) _premiumModel->SetLoadingObjActive(true);
    // InitCar does its work in one go and holds up the frame, so the loading sign is given two
    // frame ends to reach the screen first.
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitEndOfFrame{};
    InitCar(current);
    if (_premiumModel) _premiumModel->SetLoadingObjActive(false);
}

void GarageModel::InitCar(int current) {
    const std::string name = kCarTemplatePrefix + std::to_string(current);
    engine::GameObject* object = engine::Engine::Get().templates().Instantiate(name);
    CarController* controller = object ? object->GetComponent<CarController>() : nullptr;
    if (!controller) {
        engine::Log::Error("Cannot init car: \"{}\"", name);
        if (object) engine::Destroy(object);
        return;
    }
    PlaceOnSpawnPoint(*object, current);
    _view->SetCar(current, object);
    _view->ShowCar(current);
    // Set before CreateUpgradesModel below, which passes the current _car on to the new model.
    _car = controller;
    StandStill(*object);
    controller->Init(current);
    controller->Break(true);
    HideRaceBars(*object);
    // The recharger's bar is made on the car's first frames.
    StartRoutine(HideRaceBarsSoon(object));
    // The driver sitting in the vehicle is switched off; the garage has a figure of its own
    // standing beside the lift.
    if (engine::GameObject* driver = controller->Player()) {
        driver->SetActive(false);
        _player = driver;
    }
    if (!_playerSkin) _playerSkin = engine::FindObjectOfType<PlayerShopSkiner>();
    cars[static_cast<std::size_t>(current)] = object;
    cars2d[static_cast<std::size_t>(current)] = controller;
    // Once the upgrades model exists, a new vehicle only has to be handed to it, and the panels
    // stay as the player left them.
    if (_upgradesModel) {
        _upgradesModel->ChangeCar(controller);
        return;
    }
    CreateUpgradesModel();
    if (!_upgradesModel) return;
    // The base vehicle and the others have separate upgrade panels. The flag has to be set along
    // with the panel, because CloseUpgrades and the tab clicks go by the flags alone.
    if (current == 0) {
        _upgradesModel->SetUpgradesPanel(true);
        _upgOpen = true;
    } else {
        _upgradesModel->SetSuperCarUpgrades(true);
        _premiumUpgOpen = true;
    }
    PressedArea(0);
}

engine::Routine GarageModel::HideRaceBarsSoon(engine::Ref<engine::GameObject> car) {
    // Hides the bars once in each of the next three frames. The Ref goes empty if the vehicle is
    // destroyed meanwhile, and the remaining frames then pass without work.
    for (int frame = 0; frame < 3; ++frame) {
        co_await engine::WaitFrames{1};
        if (engine::GameObject* object = car.Get()) HideRaceBars(*object);
    }
}

void GarageModel::CreateUpgradesModel() {
    // Can be called again at no cost, as each click on the tab does. Without a view no model is
    // made, so callers test _upgradesModel afterwards.
    if (_upgradesModel) return;
    if (!_upgradesView) return;
    _upgradesModel = std::make_unique<UpgradesModel>(
        *_upgradesView, *_garageLogic, *_pGame, *_pCarUpgrades, *_pPlayerUpgrades, _shopData,
        [this] { if (_gameCallBack) _gameCallBack(*_pGame); }, _car.Get(), _playerSkin.Get());
}

void GarageModel::CreateCustomizationModel() {
    if (_custModel) return;
    if (!_customizationView) return;
    _custModel = std::make_unique<CustomizationModel>(*_customizationView, *_garageLogic, *_pPlayerUpgrades,
                                                      *_pGame, _shopData,
                                                      [this] { if (_gameCallBack) _gameCallBack(*_pGame); });
}

bool GarageModel::AnyPanelAnimating(bool withUpgrades) const {
    // Models not made yet count as still. OnUpgradesClick passes false, so movement of the
    // upgrades panel itself does not hold its own tab back.
    return (withUpgrades && _upgradesModel && _upgradesModel->IsAnimPlaying()) ||
           (_custModel && _custModel->IsAnimPlaying()) || (_premiumModel && _premiumModel->IsAnimPlaying());
}

// Goes by the active car in the progress record, not by the vehicle on show; an id outside the
// known range counts as the base vehicle.
bool GarageModel::BaseVehicleActive() const { return VehicleId(_pGame->activeCar) == 0; }

void GarageModel::CloseUpgrades() {
    if (!_upgradesModel) return;
    // Only a panel marked open is told to close, but the preview is reset in either case.
    if (_upgOpen) _upgradesModel->SetUpgradesPanel(false);
    if (_premiumUpgOpen) _upgradesModel->SetSuperCarUpgrades(false);
    _upgradesModel->ResetPreview();
    _upgOpen = _premiumUpgOpen = false;
}

void GarageModel::CloseCustomization() {
    if (!_custModel || !_custOpen) return;
    // The panels of the single clothes kinds go first, then the main panel that leads to them.
    _custModel->DisableAll();
    _custModel->SetMainCustPanel(false);
    _custModel->ResetPreview();
    _custOpen = false;
}

void GarageModel::ClosePremium() {
    if (!_premiumModel || !_premiumOpen) return;
    _premiumModel->SetPremiumPanel(false);
    _premiumModel->ResetSkiner();
    _premiumOpen = false;
}

void GarageModel::PressedArea(int pointer) { _view->SetButtonPointer(pointer); }

void GarageModel::OnUpgradesClick() {
    const bool base = BaseVehicleActive();
    // A click is dropped when the panel for this kind of vehicle is already open. If the other
    // kind's panel is open, because the active car has changed since, the click goes through and
    // swaps the two below.
    if (AnyPanelAnimating(false) || _view->IsCameraMoving() || (base ? _upgOpen : _premiumUpgOpen)) return;
    Audio::PlayAction(Audio::Action::OnClick);
    PressedArea(0);
    CreateUpgradesModel();
    if (_view->IsCustCamera()) SetCustomCamera(false);
    CloseCustomization();
    ClosePremium();
    if (!_upgradesModel) return;
    if (base) {
        if (_premiumUpgOpen) {
            _upgradesModel->SetSuperCarUpgrades(false);
            _premiumUpgOpen = false;
        }
        _upgradesModel->SetUpgradesPanel(true);
        _upgOpen = true;
    } else {
        if (_upgOpen) {
            _upgradesModel->SetUpgradesPanel(false);
            _upgOpen = false;
        }
        _upgradesModel->SetSuperCarUpgrades(true);
        _premiumUpgOpen = true;
    }
}

void GarageModel::OnCustomizationClick() {
    if (AnyPanelAnimating(true) || _view->IsCameraMoving()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    PressedArea(1);
    CreateCustomizationModel();
    if (!_view->IsCustCamera()) SetCustomCamera(true);
    ClosePremium();
    CloseUpgrades();
    if (!_custModel) return;
    // A second click on the tab has work to do only while a single clothes kind is open: it then
    // leads back to the main panel.
    if (_custOpen && !_custModel->IsSubPanelsOpened()) return;
    _custModel->SetMainCustPanel(true);
    _custModel->IsSubPanelsOpened(false);
    _custModel->ResetPreview();
    _custOpen = true;
}

void GarageModel::OnPremiumClick() {
    if (AnyPanelAnimating(true) || _premiumOpen || _view->IsCameraMoving()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    PressedArea(2);
    if (_view->IsCustCamera()) SetCustomCamera(false);
    // The other areas close even when there is no premium model, in which case no area is left
    // open.
    CloseUpgrades();
    CloseCustomization();
    if (!_premiumModel) return;
    _premiumModel->SetPremiumPanel(true);
    _premiumOpen = true;
}

void GarageModel::OnEscape() {
    // One press goes back one level: the first step that finds something open closes it and ends
    // the call, and only when none does is the garage left.
    if (_custModel && _custOpen && _custModel->IsSubPanelsOpened()) {
        _custModel->OnItemsBackClick();
        return;
    }
    if (_upgradesModel && (_upgOpen || _premiumUpgOpen) && _upgradesModel->CloseOpenDetail()) return;
    if (_premiumModel && _premiumOpen && _premiumModel->CloseOpenDetail()) return;
    OnBackClick();
}

void GarageModel::OnAddCurrencyClick() {}

void GarageModel::OnAddFuelClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    _garageLogic->ShowGetCoinsAndFuelWindow(false);
}

void GarageModel::OnGoClick() {
    // One race per press: a second press while the race loads would take its fuel again.
    if (_leaving) return;
    Audio::PlayAction(Audio::Action::OnStartGame);
    saturating::AddTo(Progress::statistics().days, 1);
    // An ended trip continues in the endless mode, which has its own fuel call and its own scene.
    // On a refusal _leaving stays false, so GO works again once there is fuel.
    if (_pGame->tripIsEnded ? GameEnergy::GetFuelForEndless() : GameEnergy::GetFuelForRace()) {
        _leaving = true;
        Game::LoadLevel(_pGame->tripIsEnded ? GameScene::TripEndless : GameScene::Trip);
        return;
    }
    _garageLogic->ShowDialogWindow(DialogWindowModel::DialogType::NoFuel, {});
}

void GarageModel::OnBackClick() {
    // Shares its flag with GO, so neither button can start a second load on top of the other's.
    if (_leaving) return;
    AdvertWrapper::instance().HideBanner();
    Audio::PlayAction(Audio::Action::OnClick);
    _leaving = true;
    Game::LoadLevel(GameScene::Menu);
}

void GarageModel::OpenGameService(bool achievements) {
    Audio::PlayAction(Audio::Action::OnClick);
    engine::Log::Info(achievements ? "ShowAchievements" : "ShowLeaderBoards");
    // Without network: the local service needs none, an online one may be out of reach.
    if (!GameService::Current().reachable()) {
        _view->ShowConnectionWindow(false);
        return;
    }
    namespace events = Vantiro::Analytics::AnalyticsEvent;
    if (achievements) {
        GameCenter::Instance().ShowAchievements();
        AnalyticsManager::LogEvent(events::shop_clicks::achievements);
    } else {
        GameCenter::Instance().ShowLeaderBoards();
        AnalyticsManager::LogEvent(events::shop_clicks::scores);
    }
}

void GarageModel::OnAchClick() { OpenGameService(true); }

void GarageModel::OnScoreClick() { OpenGameService(false); }

void GarageModel::OnMailClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // The callback lets the view bring its mail sign up to date after the window closes.
    _garageLogic->ShowDialogWindow(DialogWindowModel::DialogType::Messages, [this] { _view->UpdateMail(); });
}

void GarageModel::OnFortuneClick() {
    if (_leaving) return;
    Audio::PlayAction(Audio::Action::OnClick);
    _garageLogic->ShowFortune([this] { _view->RefreshCandies(); });
}

void GarageModel::SetCurrency(int value) { _view->SetCurrencyText(value); }

void GarageModel::SetFuel(int value) { _view->SetFuelText(value); }

void GarageModel::RefreshGarage(int currency) { SetCurrency(currency); }

void GarageModel::SetGun(int level) {
    // Before the upgrades model exists the figure's skin is changed directly. With neither at hand
    // the call has no effect.
    if (_upgradesModel) _upgradesModel->SetGunLevel(level);
    else if (PlayerShopSkiner* figure = _playerSkin.Get()) figure->ChangeSkin(level, "GunUpgrades");
}

void GarageModel::SetSuperGun(bool enable) {
    // Switching the super gun off depends on the vehicle: 1 to 4 return to the best ordinary gun,
    // the level CheckForSpawn gives them, and the base vehicle to the level kept in the player's
    // record.
    if (enable || !BaseVehicleActive()) SetGun(enable ? kSuperGunLevel : kBestOrdinaryGunLevel);
    else SetGun(_pPlayerUpgrades->gunActLev);
}

bool GarageModel::IsCustCamera() const { return _view->IsCustCamera(); }

void GarageModel::SetCustomCamera(bool enable) { _view->SetCustomCamera(enable); }
