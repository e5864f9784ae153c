/*
 * Handles the premium area's presses: previewing, buying, and putting items on or off. The view
 * sends a button's name, which becomes an item index; the handler changes the progress, then the
 * garage figure and vehicle, then the button looks. The progress holds what is owned and equipped,
 * while `_prevItem` holds the item whose detail panel is out, or -1. Since the garage and the view
 * are set from the progress, it has to be written before they are refreshed. RefreshItems also
 * starts four delayed passes that set the looks again.
 */
#include "garage/premium_model.h"

#include "audio/audio.h"
#include "combat/driver_gun_level.h"
#include "combat/player_shop_skiner.h"
#include "engine/core/engine.h"
#include "garage/garage_logic.h"
#include "garage/garage_model.h"
#include "garage/i_premium_view.h"
#include "progress/progress.h"
#include "services/analytics_manager.h"

namespace {

// Delays of the passes started by RefreshItems, two in frames and two in real seconds. At 60
// frames a second they fall at about 0.17, 0.2, 0.33 and 0.7 seconds; at 30 the first comes after
// the second. The order may change because each pass reads the progress for itself.
constexpr int kPricesAgainFrames = 10;
constexpr float kEquipAgainSeconds = 0.2f;
constexpr int kRaptorAgainFrames = 20;
constexpr float kUnequipAgainSeconds = 0.7f;
// Closer presses of one button are one press that bounced or a double click.
constexpr double kDoublePressSeconds = 0.4;

const PremiumItem& ItemAt(int item) { return kPremiumItems[static_cast<std::size_t>(item)]; }

bool Bought(int item) { return Progress::premium().boughtItems[static_cast<std::size_t>(item)]; }

// -1 while the base vehicle is active. The super gun is never returned, since it has no vehicle
// id; SuperGunOn tells its state.
int ActiveItem() { return PremiumItemOfVehicle(Progress::game().activeCar); }

bool IsActive(int item) { return ActiveItem() == item; }

bool SuperGunOn() { return Progress::premium().superGunEquiped; }

}  // namespace

PremiumModel::PremiumModel(IPremiumView& view, GarageModel& garageModel)
    : _view(view), _garageModel(garageModel), _garageLogic(&garageModel.GL()) {
    _view.Init(*this);
}

// The waiting routines use this object's members, so they must not outlive it.
PremiumModel::~PremiumModel() { StopReapplies(); }

void PremiumModel::SetPremiumPanel(bool enable) {
    // Drops the index without sliding the detail panel; the view tucks the details in when its
    // closing slide ends.
    _prevItem = -1;
    _view.SetPremiumPanel(enable);
    if (enable) RefreshItems();
}

// Previews leave `activeCar` untouched, so the stored id is enough to bring back the vehicle in
// use.
void PremiumModel::ResetSkiner() {
    _garageModel.CheckForSpawn(Progress::game().activeCar);
    // Whatever was previewed, the figure holds the gun it owns again.
    _garageModel.SetSuperGun(SuperGunOn());
    if (_garageModel.IsCustCamera() && _currentItem != kSuperGunItem) _garageModel.SetCustomCamera(false);
}

void PremiumModel::SetLoadingObjActive(bool active) { _view.SetLoadingGOActive(active); }

bool PremiumModel::IsAnimPlaying() const { return _view.IsAnimPlaying(); }

void PremiumModel::HideItem(int index) {
    if (index < 0 || index >= kItems) return;
    _view.HideItem(index);
    // Otherwise the next press on this item would count as its second and close a panel that is
    // already in.
    if (index == _prevItem) _prevItem = -1;
}

// Works as a toggle: a press on another item swaps the detail panels and starts its preview, while
// a second press on the same item closes the panel and returns to the equipped state.
void PremiumModel::OnShowItemClick(std::string_view index) {
    const int item = PremiumItemOfName(index);
    if (item < 0) return;
    _currentItem = item;
    if (_garageModel.IsCustCamera() && item != kSuperGunItem) _garageModel.SetCustomCamera(false);
    // The same item twice: forwards, then backwards wins.
    _view.ShowPremiumItem(item, false);
    if (_prevItem >= 0) _view.ShowPremiumItem(_prevItem, true);
    if (item == _prevItem) {
        SetSkiner(item, IsActive(item));
        if (item == kSuperGunItem) {
            _garageModel.SetSuperGun(SuperGunOn());
            _garageModel.SetCustomCamera(false);
        }
        _prevItem = -1;
        return;
    }
    SetSkiner(item, true);
    _prevItem = item;
    // Comes after SetSkiner, which has just set the gun in use; the other order would lose the
    // super gun's preview.
    if (item == kSuperGunItem) {
        _garageModel.SetGun(kSuperGunLevel);
        _garageModel.SetCustomCamera(true);
    }
}

void PremiumModel::OnPremiumClick(std::string_view index) {
    const int item = PremiumItemOfName(index);
    // AcceptPress comes last because it records the press, which a refused name must not do.
    if (item < 0 || item == kSuperGunItem || !AcceptPress(item)) return;
    if (!Bought(item)) {
        Buy(item);
        return;
    }
    Audio::PlayAction(Audio::Action::OnClick);
    if (IsActive(item)) {
        // Written before SetSkiner, which with `show` false reads the active vehicle from the
        // progress.
        Progress::game().activeCar = 0;
        SetSkiner(item, false);
        _view.SetBtnEquip(item);
    } else {
        Progress::game().activeCar = ItemAt(item).vehicle;
        SetSkiner(item, true);
        _view.SetBtnUnequip(item);
    }
    CloseDetail();
    RefreshItems();
}

void PremiumModel::OnSuperGunClick() {
    if (!AcceptPress(kSuperGunItem)) return;
    if (!Bought(kSuperGunItem)) {
        Buy(kSuperGunItem);
        return;
    }
    Audio::PlayAction(Audio::Action::OnClick);
    // A reference into the progress, so the toggle is stored at once and CloseDetail below already
    // reads the new state.
    bool& equipped = Progress::premium().superGunEquiped;
    equipped = !equipped;
    _garageModel.SetSuperGun(equipped);
    if (equipped)
        _view.SetBtnUnequip(kSuperGunItem);
    else
        _view.SetBtnEquip(kSuperGunItem);
    CloseDetail();
}

// With `show` false the vehicle in use returns, and the driver's own gun level comes back if
// neither a premium vehicle nor the super gun is in use. The super gun's vehicle is 0, so its
// preview leaves the vehicle alone.
void PremiumModel::SetSkiner(int item, bool show) {
    if (const int vehicle = ItemAt(item).vehicle; vehicle > 0)
        _garageModel.CheckForSpawn(show ? vehicle : Progress::game().activeCar);
    if (show)
        _garageModel.SetGun(SuperGunOn() ? kSuperGunLevel : kBestOrdinaryGunLevel);
    else if (ActiveItem() < 0 && !SuperGunOn())
        _garageModel.SetGun(Progress::Player().gunActLev);
}

void PremiumModel::Buy(int item) {
    int& currency = Progress::game().currency;
    const int price = ItemAt(item).price;
    // The exact price is enough: 7500 coins buy the item at 7500 and leave 0.
    if (currency < price) {
        if (_garageLogic) _garageLogic->ShowGetCoinsAndFuelWindow(true);
        return;
    }
    currency -= price;
    BoughtPremiumItem(item);
}

// Expects the price to be taken already. The new item is put on at once, and its flags are set
// before RefreshItems reads them.
void PremiumModel::BoughtPremiumItem(int item) {
    Audio::PlayAction(Audio::Action::OnBuyItem);
    Progress::PremiumItems& premium = Progress::premium();
    premium.boughtItems[static_cast<std::size_t>(item)] = true;
    if (item == kSuperGunItem) {
        premium.superGunEquiped = true;
        _garageModel.SetSuperGun(true);
        _view.SetBtnUnequip(item);
    } else {
        Progress::game().activeCar = ItemAt(item).vehicle;
        if (item == kPremiumRaptor)
            if (PlayerShopSkiner* figure = _garageModel.playerSkin()) figure->UpdatePlayerSettings();
        // A premium vehicle carries the best ordinary gun, whichever vehicle stands in the garage.
        _garageModel.SetSuperGun(premium.superGunEquiped);
        _view.SetBtnUnequip(item);
    }
    RefreshItems();
    CloseDetail();
    AnalyticsManager::LogEvent("premium", "bought", ItemAt(item).label, -1);
}

void PremiumModel::RefreshItems() {
    // Ends the passes of an earlier refresh, so that repeated presses don't pile them up.
    StopReapplies();
    _view.SetPremiumItems(Progress::premium().boughtItems, ActiveItem());
    if (!_garageLogic) return;
    _reapplies = {_garageLogic->StartRoutine(PricesAgain()), _garageLogic->StartRoutine(EquipAgain()),
                  _garageLogic->StartRoutine(RaptorAgain()), _garageLogic->StartRoutine(UnequipAgain())};
}

void PremiumModel::StopReapplies() {
    for (engine::RoutineId& id : _reapplies) {
        if (id && _garageLogic) _garageLogic->StopRoutine(id);
        id = {};
    }
}

// The re-applies read the progress as it stands then, so that a press in between is never undone.
engine::Routine PremiumModel::PricesAgain() {
    co_await engine::WaitFrames{kPricesAgainFrames};
    _view.SetPremiumItems(Progress::premium().boughtItems, ActiveItem());
}

engine::Routine PremiumModel::EquipAgain() {
    co_await engine::WaitRealSeconds{kEquipAgainSeconds};
    for (int item = 0; item < kItems; ++item)
        if (item != kSuperGunItem && Bought(item) && !IsActive(item)) _view.SetBtnEquip(item);
}

engine::Routine PremiumModel::RaptorAgain() {
    co_await engine::WaitFrames{kRaptorAgainFrames};
    if (IsActive(kPremiumRaptor) && Bought(kPremiumRaptor)) _view.SetBtnUnequip(kPremiumRaptor);
}

engine::Routine PremiumModel::UnequipAgain() {
    co_await engine::WaitRealSeconds{kUnequipAgainSeconds};
    // A vehicle and the super gun are equipped independently, so both buttons can read "UNEQUIP".
    if (const int active = ActiveItem(); active >= 0 && Bought(active)) _view.SetBtnUnequip(active);
    if (SuperGunOn() && Bought(kSuperGunItem)) _view.SetBtnUnequip(kSuperGunItem);
}

bool PremiumModel::CloseOpenDetail() {
    if (_prevItem < 0) return false;
    CloseDetail();
    return true;
}

// A vehicle's preview stays in the garage; for the super gun, the gun and the camera go back too.
void PremiumModel::CloseDetail() {
    if (_prevItem < 0) return;
    const int open = _prevItem;
    _prevItem = -1;
    _view.ShowPremiumItem(open, true);
    if (open == kSuperGunItem) {
        _garageModel.SetSuperGun(SuperGunOn());
        _garageModel.SetCustomCamera(false);
    }
}

// A refused press doesn't restart the wait: after one at 0 s, another on the same item at 0.3 s is
// refused and one at 0.5 s passes. A different item needs no wait.
bool PremiumModel::AcceptPress(int item) {
    if (_view.IsAnimPlaying()) return false;
    const double now = engine::GameTime().realtimeSinceStartup;
    if (item == _lastPressItem && now - _lastPressTime < kDoublePressSeconds) return false;
    _lastPressItem = item;
    _lastPressTime = now;
    return true;
}
