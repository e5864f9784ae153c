/*
 * Sells the five garage upgrades and keeps the view, the saved progress and the looks of the
 * vehicle and driver in step. A press arrives from the view as a buy or show call; the model
 * checks its guards, changes progress, then pushes prices, stars, detail texts and camera back
 * out. Levels live in the progress records, so each refresh reads them anew, while previews change
 * looks and leave those levels alone. The open detail slot of either panel is remembered here,
 * with -1 for none. The view has to be initialised before the first refresh, as the constructor
 * does.
 */
#include "garage/upgrades_model.h"

#include "audio/audio.h"
#include "combat/driver_gun_level.h"
#include "combat/player_shop_skiner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/string_extensions.h"
#include "garage/garage_logic.h"
#include "garage/i_upgrades_view.h"
#include "garage/upgrade_texts.h"
#include "meta/achievements/game_center.h"
#include "progress/saturating.h"
#include "services/analytics_manager.h"
#include "vehicle/car_controller.h"

#include <algorithm>
#include <charconv>

namespace {

using UpgType = UpgradesModel::UpgType;
using AnalyticsKind = Vantiro::Analytics::AnalyticsEvent::upgrades;

// What differs between the upgrades, so that buying, pricing and progress can share one path. Rows
// are found by the enum's number, which is not the slot number: armor is type 1 but sits in slot
// 2.
struct Kind {
    AnalyticsKind analytics;
    std::vector<int> GarageShopData::*prices;
    void (IUpgradesView::*setPrice)(int);
    void (IUpgradesView::*setProgress)(int);
    // The vehicle's skin clip and the effect played when a bought level changes it; the gun's
    // look is the driver figure's.
    const char* clip;
    const char* effect;
};

using View = IUpgradesView;
using Shop = GarageShopData;

// By UpgType.
constexpr Kind kKinds[] = {
    {AnalyticsKind::gun, &Shop::gun, &View::SetGunPrice, &View::SetGunProgress, "GunUpgrades", nullptr},
    {AnalyticsKind::armor, &Shop::armor, &View::SetArmorPrice, &View::SetArmorProgress, "HullUpgrades", "ChangeHull"},
    {AnalyticsKind::launcher, &Shop::launcher, &View::SetLauncherPrice, &View::SetLauncherProgress, "LauncherUpgrades",
     "ChangeLauncher"},
    {AnalyticsKind::recharger, &Shop::recharger, &View::SetRechargerPrice, &View::SetRechargerProgress,
     "RechargerUpgrades", "ChangeRecharger"},
    {AnalyticsKind::ram, &Shop::ram, &View::SetRamPrice, &View::SetRamProgress, "RamUpgrades", "ChangeRam"},
};
constexpr const char* kWheelsClip = "WheelsUpgrades";

// The cast is the index, so a new upgrade type needs its row in kKinds at the same position.
const Kind& KindOf(UpgType type) { return kKinds[static_cast<int>(type)]; }

// "1" to "5" gives the slot 0 to 4; anything else none.
int SlotOfName(std::string_view name) {
    int n = 0;
    // The whole name must be a number: "3" gives slot 2, while "3a", "6", an empty name or a
    // number too large for int give -1.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (error != std::errc{} || end != name.data() + name.size() || n < 1 || n > UpgradesModel::kItems) return -1;
    return n - 1;
}

double RealTime() { return engine::Engine::Get().clock().RealTime(); }

void Restart(const std::shared_ptr<AudioAction>& sound) {
    if (sound) sound->StopAndPlay();
}

}  // namespace

// The progress records are held by pointer and must outlive the model. The shop data is copied, so
// later changes to the caller's table do not reach the prices here.
UpgradesModel::UpgradesModel(IUpgradesView& view, GarageLogic& garageLogic, Progress::Game& pGame,
                             Progress::CarUpgrades& pCarUpgrades, Progress::PlayerUpgrades& pPlayerUpgrades,
                             const GarageShopData& shopData, std::function<void()> gameCallback,
                             CarController* carController, PlayerShopSkiner* playerController)
    : _view(&view),
      _garageLogic(&garageLogic),
      _pGame(&pGame),
      _pCarUpgrades(&pCarUpgrades),
      _pPlayerUpgrades(&pPlayerUpgrades),
      _gameCallback(std::move(gameCallback)),
      _shopData(shopData),
      _carController(carController),
      _playerController(playerController) {
    snd_onBuyItem = Audio::GetAction(Audio::Action::OnBuyItem);
    snd_onUpgradeCar = Audio::GetAction(Audio::Action::OnUpgradeCar);
    snd_onUpgradeGun = Audio::GetAction(Audio::Action::OnUpgradeGun);
    // A missing gun record is reported once here; Price then refuses to sell that level.
    for (int level = 1; level <= kMaxLevel; ++level)
        if (!_figures.HasGunRecord(level))
            engine::Log::Error("Upgrades: \"PlayerSettings\" has no gun record for level {}; not for sale", level);
    // Init gives the view its controller and captions before the first prices and stars are sent
    // to it.
    _view->Init(*this);
    RefreshUpgrades();
}

// Returns a reference into the progress records, so Buy raises the stored level by incrementing
// it.
int& UpgradesModel::Level(UpgType type) {
    switch (type) {
        case UpgType::gun: return _pPlayerUpgrades->gunActLev;
        case UpgType::armor: return _pCarUpgrades->armorActLev;
        case UpgType::launcher: return _pCarUpgrades->launcherActLev;
        case UpgType::recharger: return _pCarUpgrades->rechargerActLev;
        case UpgType::ram: return _pCarUpgrades->ramActLev;
    }
    return _pPlayerUpgrades->gunActLev;
}

// The level passed in is the one owned, not the one being bought. A gun at level 2 needs a record
// for level 3, or it has no price even if the table lists one.
int UpgradesModel::Price(UpgType type, int level) const {
    if (type == UpgType::gun && !_figures.HasGunRecord(level + 1)) return GarageShopData::kNoPrice;
    return GarageShopData::PriceAt(_shopData.*KindOf(type).prices, level);
}

// Forgets the open detail without undoing its preview; ResetPreview does that separately. The
// garage is not told about the camera here, since just the remembered state is cleared.
void UpgradesModel::SetUpgradesPanel(bool enable) {
    _view->SetUpgradesPanel(enable);
    _upgradesOpen = enable;
    _prev = -1;
    // Whoever opens or closes the panel sets the camera for what comes next.
    _closeUp = false;
}

void UpgradesModel::SetSuperCarUpgrades(bool enable) {
    // The rows are filled before the panel shows, so it opens with the present vehicle's figures.
    if (enable) SetSuperCarItems();
    _view->SetSuperCarUpgradesPanel(enable);
    _superCarOpen = enable;
    _superCarPrev = -1;
}

// Showing puts the next level's look on; hiding puts the owned level back. With armor at 2,
// showing applies level 3 to both the hull and the wheels, and hiding applies 2 to both. Slots
// outside 0 to 4 are ignored.
void UpgradesModel::SetPreview(int slot, bool show) {
    if (slot < 0 || slot >= kItems) return;
    const UpgType type = kSlots[slot];
    const int level = Level(type);
    const int shown = show ? 1 : 0;
    switch (type) {
        case UpgType::gun:
            // Without a preview the driver holds the super gun while it is equipped, whatever gun
            // level is owned. A preview shows the ordinary next level instead, and at level 5 the
            // clamp keeps it at 5.
            if (!show && Progress::premium().superGunEquiped)
                SetGunLevel(kSuperGunLevel);
            else
                SetGunLevel(show ? std::clamp(level + 1, 0, kMaxLevel) : level);
            break;
        case UpgType::armor:
            // At the top there is no next armor level to preview, so the look already applied
            // stays.
            if (level >= kMaxLevel) break;
            SetCarLook(level + shown, KindOf(type).clip);
            SetCarLook(level + shown, kWheelsClip);
            break;
        case UpgType::launcher:
        case UpgType::recharger:
        case UpgType::ram: SetCarLook(level + shown, KindOf(type).clip); break;
    }
}

// Goes through every slot rather than the open one, which brings all looks back to what is owned.
void UpgradesModel::ResetPreview() {
    for (int slot = 0; slot < kItems; ++slot) SetPreview(slot, false);
}

// Changes the figure's look alone; the owned gun level is untouched.
void UpgradesModel::SetGunLevel(int level) { SetGunLook(level); }

bool UpgradesModel::IsAnimPlaying() const { return _view->IsAnimPlaying(); }

void UpgradesModel::RefreshUpgrades() {
    for (UpgType type : kSlots) {
        SetUpgradePrice(type, Level(type));
        SetProgress(type, Level(type));
        SetItemDetail(type);
    }
}

// Later previews and purchases go to the new vehicle. Its look is not set here.
void UpgradesModel::ChangeCar(CarController* car) { _carController = car; }

void UpgradesModel::HideItem(int index) {
    if (index < 0 || index >= kItems) return;
    _view->HideItem(index);
    // The preview belongs to the open detail, so hiding another slot leaves it on.
    if (_prev != index) return;
    SetPreview(index, false);
    _prev = -1;
}

void UpgradesModel::OnGunClick() { Buy(UpgType::gun); }
void UpgradesModel::OnArmorClick() { Buy(UpgType::armor); }
void UpgradesModel::OnLauncherClick() { Buy(UpgType::launcher); }
void UpgradesModel::OnRechargerClick() { Buy(UpgType::recharger); }
void UpgradesModel::OnRamClick() { Buy(UpgType::ram); }

// All refusals come before the first change to progress, so a refused press costs nothing. After
// that the order matters: coins go before the coin text is refreshed, and the level rises before
// the price, stars, look and detail text are drawn from it.
void UpgradesModel::Buy(UpgType type) {
    // A press while a panel moves, or the second click of a double click, buys nothing.
    if (_view->IsAnimPlaying() || RealTime() < _buyLockedUntil) return;
    int& level = Level(type);
    if (level >= kMaxLevel) return;
    const int price = Price(type, level);
    if (!GarageShopData::ForSale(price)) return;
    // A balance equal to the price is enough: 300 coins buy a 300 upgrade and leave 0. A shortfall
    // opens the coins window and sets no lock.
    if (_pGame->currency - price < 0) {
        _garageLogic->ShowGetCoinsAndFuelWindow(true);
        return;
    }
    // A purchase at 10.0 seconds refuses further presses until 10.5, for every upgrade and not
    // just this one.
    _buyLockedUntil = RealTime() + kBuyLock;
    // The bought gun replaces the super gun. This has to precede CloseDetail, whose ResetPreview
    // would otherwise put the super gun's look back.
    if (type == UpgType::gun) Progress::premium().superGunEquiped = false;
    Restart(snd_onBuyItem);
    Restart(type == UpgType::gun ? snd_onUpgradeGun : snd_onUpgradeCar);
    // The price is widened before it is negated, and the saturating add keeps the balance within
    // its type's range.
    saturating::AddTo(_pGame->currency, -static_cast<long long>(price));
    if (_gameCallback) _gameCallback();
    ++level;
    SetUpgradePrice(type, level);
    SetProgress(type, level);
    ChangeLook(type, level);
    // ResetPreview inside reads the raised level, so the look just bought survives the closing.
    CloseDetail();
    SetItemDetail(type);

    Progress::Statistics& statistics = Progress::statistics();
    saturating::AddTo(statistics.boughtUpgrades, 1);
    GameCenter::Instance().CheckMechanic(statistics.boughtUpgrades);
    const AnalyticsKind kind = KindOf(type).analytics;
    AnalyticsManager::LogEvent(kind);
    // The level is already raised here: a step from 2 to 3 is logged as 3.
    AnalyticsManager::LogEvent("upgrades_by_levels",
                               Vantiro::Analytics::AnalyticsEvent::upgrades_by_levels::UpgradesByLevels(kind, level),
                               {}, -1);
}

void UpgradesModel::SetUpgradePrice(UpgType type, int level) {
    // At level 5 there is no next step, so the price table is not consulted.
    if (level >= kMaxLevel) {
        _view->SetMaxPrice(type);
        return;
    }
    (_view->*KindOf(type).setPrice)(Price(type, level));
}

void UpgradesModel::SetProgress(UpgType type, int level) { (_view->*KindOf(type).setProgress)(level); }

void UpgradesModel::ChangeLook(UpgType type, int level) {
    if (type == UpgType::gun) {
        SetGunLook(level);
        return;
    }
    // The purchase stands even when no vehicle is there to show it.
    CarController* car = _carController.Get();
    if (!car) return;
    car->ChangeSkin(level, KindOf(type).clip, KindOf(type).effect);
    // Armor also changes the wheels, without a second effect.
    if (type == UpgType::armor) car->ChangeSkin(level, kWheelsClip);
}

bool UpgradesModel::CloseOpenDetail() {
    if (_prev >= 0) {
        CloseDetail();
        return true;
    }
    if (_superCarPrev >= 0) {
        // Closes by repeating the press that opened it: slot 2 becomes "3", which parses back to
        // 2, matches the open slot and so toggles it in.
        OnShowSuperCarUpgrade(std::to_string(_superCarPrev + 1));
        return true;
    }
    return false;
}

void UpgradesModel::CloseDetail() {
    // Whichever detail panel is out goes in: a purchase from another row must not leave it out
    // with its preview on.
    if (_prev < 0) return;
    _view->ShowItem(_prev, true);
    _prev = -1;
    ResetPreview();
    SendCamera(false);
}

void UpgradesModel::SendCamera(bool closeUp) {
    // Without this check each row press would send the garage a camera request, even between two
    // rows that both use the normal view.
    if (closeUp == _closeUp) return;
    _closeUp = closeUp;
    _garageLogic->SetCustomCamera(closeUp);
}

void UpgradesModel::SetItemDetail(UpgType type) {
    _view->SetItemDetail(SlotOf(type), NextLevelText(type, _figures, *_pCarUpgrades, _pPlayerUpgrades->gunActLev));
}

// A press on the open row closes it; a press on another row swaps them. With gun open in slot 0,
// "3" drops the gun's preview, previews armor in slot 2, slides its detail out and the gun's in,
// and leaves the close-up.
void UpgradesModel::OnShowUpgrade(std::string_view index) {
    const int slot = SlotOfName(index);
    if (slot < 0 || !_upgradesOpen) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ResetPreview();
    const bool show = slot != _prev;
    SetPreview(slot, show);
    if (show) _view->ShowItem(slot, false);
    if (_prev >= 0) _view->ShowItem(_prev, true);
    _prev = show ? slot : -1;
    SendCamera(show && slot == SlotOf(UpgType::gun));
}

void UpgradesModel::OnShowSuperCarUpgrade(std::string_view index) {
    const int slot = SlotOfName(index);
    if (slot < 0 || !_superCarOpen) return;
    Audio::PlayAction(Audio::Action::OnClick);
    const bool show = slot != _superCarPrev;
    if (show) _view->ShowSuperCarItem(slot, false);
    if (_superCarPrev >= 0) _view->ShowSuperCarItem(_superCarPrev, true);
    _superCarPrev = show ? slot : -1;
}

void UpgradesModel::SetSuperCarItems() {
    // Prefers the vehicle on show; the active one stands in when there is none.
    const int vehicle = _carController ? _carController->thisCar : Progress::game().activeCar;
    const UpgradeFigures own(vehicle);
    const VehicleFigures figures = own.Vehicle(Progress::GetCar(vehicle));
    // The premium vehicle has no bought levels to show, so its figures are turned into the levels
    // they reach on the base vehicle's scale, and those become the stars.
    const Progress::CarUpgrades reached = _figures.LevelsReached(figures);
    const int gunLevel = DriverGunLevel(_pPlayerUpgrades->gunActLev, vehicle, Progress::premium().superGunEquiped);
    const GunFigures gun = own.Gun(gunLevel);
    const std::string detail = StringExtensions::Localize("UPG FIXED INFO");
    for (int slot = 0; slot < kItems; ++slot) {
        const UpgType type = kSlots[slot];
        // The gun's stars follow its level, capped at the five a row can show. The gun case below
        // keeps this value.
        int stars = std::min(gunLevel, kMaxLevel);
        switch (type) {
            case UpgType::armor: stars = reached.armorActLev; break;
            case UpgType::launcher: stars = reached.launcherActLev; break;
            case UpgType::recharger: stars = reached.rechargerActLev; break;
            case UpgType::ram: stars = reached.ramActLev; break;
            case UpgType::gun: break;
        }
        _view->SetSuperCarItem(slot, FixedFigureText(type, figures, gun, gunLevel), stars, detail);
    }
}

void UpgradesModel::SetGunLook(int level) {
    if (PlayerShopSkiner* figure = _playerController.Get()) figure->ChangeSkin(level, KindOf(UpgType::gun).clip);
}

void UpgradesModel::SetCarLook(int level, const char* clip) {
    if (CarController* car = _carController.Get()) car->ChangeSkin(level, clip);
}
