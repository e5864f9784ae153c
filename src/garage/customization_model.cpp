/*
 * Turns clicks in the clothes area into changes of the player's progress and orders to the view. A
 * button's name becomes an item index, the kind's records are fetched through KindOf, and the worn
 * item, ownership and coins are written straight through those references. The view is then told
 * what to draw. The model also remembers, per kind, which detail panel is open, with −1 for none;
 * that index has to be dropped when the view hides the panels, or a later click would close a
 * panel that is no longer out.
 */
#include "garage/customization_model.h"

#include "audio/audio.h"
#include "garage/garage_logic.h"
#include "garage/i_customization_view.h"
#include "meta/achievements/game_center.h"
#include "progress/saturating.h"
#include "services/analytics_manager.h"

#include <algorithm>
#include <charconv>

namespace {

using CustomType = CustomizationModel::CustomType;
namespace events = Vantiro::Analytics::AnalyticsEvent;

constexpr CustomType kAllKinds[] = {CustomType::hats, CustomType::jackets, CustomType::belts, CustomType::pants,
                                    CustomType::shoes};

// A button's object name "1" to "5" as an item index; −1 for any other name.
int ItemOf(std::string_view name, int items) {
    // The whole name must parse, not just its start. With five items "3" gives 2, while "3a", "0",
    // "6" and an empty name give −1.
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size() || number < 1 || number > items) return -1;
    return number - 1;
}

}  // namespace

// The view gets the controller in the body, when the members are already set, so a call back
// during Init meets a complete model.
CustomizationModel::CustomizationModel(ICustomizationView& view, GarageLogic& garageLogic,
                                       Progress::PlayerUpgrades& pPlayerUpgrades, Progress::Game& pGame,
                                       const GarageShopData& shopData, std::function<void()> callBack)
    : _view(view),
      _garageLogic(garageLogic),
      _pPlayerUpgrades(pPlayerUpgrades),
      _pGame(pGame),
      _shopData(shopData),
      _callBack(std::move(callBack)) {
    _view.Init(*this);
}

// The result holds references, not copies: writing `equipped` or `owned` changes the player's
// upgrades, and writing `prev` changes this model's field. The prices refer to the model's own
// copy of the shop data.
CustomizationModel::Kind CustomizationModel::KindOf(CustomType type) {
    Progress::PlayerUpgrades& p = _pPlayerUpgrades;
    switch (type) {
        case CustomType::hats: return {p.bougthHats, p.hatActLev, _shopData.hat, _prevHat};
        case CustomType::jackets: return {p.bougthJackets, p.jacketActLev, _shopData.jacket, _prevJacket};
        case CustomType::belts: return {p.bougthStraps, p.strapActLev, _shopData.strap, _prevStraps};
        case CustomType::pants: return {p.bougthPants, p.pantsActLev, _shopData.pants, _prevPants};
        case CustomType::shoes: break;
    }
    return {p.bougthShoes, p.shoesActLev, _shopData.shoes, _prevShoes};
}

// The detail panels are not closed one by one here: the view folds them when it hides their item
// panel, so forgetting the indices is enough.
void CustomizationModel::SetMainCustPanel(bool enable) {
    _view.HideAllItems(true);
    ForgetDetails();
    _view.SetMainCustomPanel(enable);
}

void CustomizationModel::DisableAll() {
    _view.HideAllItems(true);
    ForgetDetails();
}

void CustomizationModel::ResetPreview() {
    // A kind with nothing worn passes −1, which the view turns into level 0, the bare figure.
    for (CustomType type : kAllKinds) _view.SetZorSkin(type, KindOf(type).equipped);
}

bool CustomizationModel::IsSubPanelsOpened() const { return _custSubPanelOpen; }

void CustomizationModel::IsSubPanelsOpened(bool value) { _custSubPanelOpen = value; }

bool CustomizationModel::IsAnimPlaying() const { return _view.IsAnimPlaying(); }

int CustomizationModel::CountSetsOfClothes(const Progress::PlayerUpgrades& p) {
    int fewest = kItems;
    // With 3, 2, 4, 2 and 5 items owned the smallest count is 2, so the result is 5 × 2 = 10. One
    // kind without items makes it 0.
    for (const auto* owned : {&p.bougthHats, &p.bougthJackets, &p.bougthStraps, &p.bougthPants, &p.bougthShoes})
        fewest = std::min(fewest, static_cast<int>(std::count(owned->begin(), owned->end(), true)));
    return kKinds * fewest;
}

void CustomizationModel::OnItemsBackClick() {
    Audio::PlayAction(Audio::Action::OnClickExit);
    SetMainCustPanel(true);
    _custSubPanelOpen = false;
    // Hiding the panels leaves a previewed item on the figure, so the worn clothes are put back
    // here.
    ResetPreview();
}

void CustomizationModel::OpenKind(CustomType type) {
    _custSubPanelOpen = true;
    Audio::PlayAction(Audio::Action::OnClick);
    Kind kind = KindOf(type);
    // The view folds this kind's details as the panel slides in, so the index must agree. An index
    // left over from a kind hidden by another one's opening is cleared here too, when that kind is
    // opened again.
    kind.prev = -1;
    if (type == CustomType::pants) SetMainCustPanel(false);
    // The other kinds' panels hide with their details: no preview of theirs stays on the figure.
    ResetPreview();
    _view.SetCustomItemsPanel(type, kind.owned, kind.equipped, true);
    _view.SetPrices(type, kind.owned, kind.prices);
}

void CustomizationModel::OnItemClick(CustomType type, std::string_view name) {
    const int item = ItemOf(name, kItems);
    if (item < 0) return;
    Kind kind = KindOf(type);
    if (item == kind.equipped) {
        Audio::PlayAction(Audio::Action::OnClick);
        const bool takeOff = _unequip;
        _unequip = !takeOff;
        if (takeOff) kind.equipped = -1;
        _view.SetUnequipItem(type, item, takeOff);
        _view.SetZorSkin(type, kind.equipped);
        // Neither coins nor ownership change on this path, so it returns without redrawing prices
        // or calling back.
        CloseDetail(type, kind);
        return;
    }
    if (kind.owned[static_cast<std::size_t>(item)]) {
        Audio::PlayAction(Audio::Action::OnClick);
        // Rearms the toggle: the next click on the item just put on takes it off.
        _unequip = true;
        kind.equipped = item;
        _view.SetZorSkin(type, item);
    } else if (const int price = GarageShopData::PriceAt(kind.prices, item); !GarageShopData::ForSale(price)) {
        // Not in the price table: shown unavailable, never sold.
    } else if (_pGame.currency - price < 0) {
        // The price may use up the last coin: with 150 coins a price of 150 leaves 0 and is
        // bought, while with 100 coins it gives −50 and opens this window.
        _garageLogic.ShowGetCoinsAndFuelWindow(true);
    } else {
        Buy(type, kind, item, price);
    }
    // Reached after equipping, buying and a refused purchase alike. Without animation the open
    // panel stays in place and just its looks are redrawn.
    _view.SetCustomItemsPanel(type, kind.owned, kind.equipped, false);
    _view.SetPrices(type, kind.owned, kind.prices);
    CloseDetail(type, kind);
    if (_callBack) _callBack();
}

// Expects an item that is in range, not yet owned, for sale and affordable; OnItemClick has
// checked this before the call.
void CustomizationModel::Buy(CustomType type, Kind& kind, int item, int price) {
    Audio::PlayAction(Audio::Action::OnBuyItem);
    Audio::PlayAction(Audio::Action::OnBuyClothing);
    // Counts the first purchase of a kind, so it has to look at the flags before the new one is
    // set below.
    if (std::none_of(kind.owned.begin(), kind.owned.end(), [](bool owned) { return owned; }))
        saturating::AddTo(Progress::statistics().boughtClothes, 1);
    _unequip = true;
    // The price is widened before the sign changes, so the negation cannot overflow an int.
    saturating::AddTo(_pGame.currency, -static_cast<long long>(price));
    kind.owned[static_cast<std::size_t>(item)] = true;
    kind.equipped = item;
    _view.SetZorSkin(type, item);
    // Comes after the owned flag is set, so that a set completed by this purchase is counted.
    GameCenter::Instance().CheckDude(CountSetsOfClothes());
    // The cast goes by number, so the analytics enum must keep the same order as CustomType.
    const auto clothing = static_cast<events::clothing>(type);
    AnalyticsManager::LogEvent(clothing);
    AnalyticsManager::LogEvent("clothing_by_levels", events::clothing_by_levels::clothName(clothing, item + 1), {}, -1);
}

// With nothing open, "2" opens item 1. Then "4" opens item 3 and closes item 1, and "4" again
// closes item 3 and returns the figure to its worn item. `prev` is written last because closing
// needs the old index.
void CustomizationModel::OnShowClick(CustomType type, std::string_view name) {
    const int item = ItemOf(name, kItems);
    if (item < 0) return;
    Kind kind = KindOf(type);
    // The open item's show button closes its panel again.
    const bool show = item != kind.prev;
    _view.SetZorSkin(type, show ? item : kind.equipped);
    if (show) ShowDetail(type, item, false);
    if (kind.prev >= 0) ShowDetail(type, kind.prev, true);
    kind.prev = show ? item : -1;
}

void CustomizationModel::ShowDetail(CustomType type, int index, bool disable) {
    switch (type) {
        case CustomType::hats: _view.ShowHatItem(index, disable); return;
        case CustomType::jackets: _view.ShowJacketItem(index, disable); return;
        case CustomType::belts: _view.ShowStrapItem(index, disable); return;
        case CustomType::pants: _view.ShowPantsItem(index, disable); return;
        case CustomType::shoes: _view.ShowShoesItem(index, disable); return;
    }
}

// With no detail open the figure is left alone. Callers must update `equipped` first, since that
// is what the figure returns to.
void CustomizationModel::CloseDetail(CustomType type, Kind& kind) {
    if (kind.prev < 0) return;
    _view.HideItem(type, kind.prev);
    // Its preview ends with it: the figure wears what is worn.
    _view.SetZorSkin(type, kind.equipped);
    kind.prev = -1;
}

void CustomizationModel::ForgetDetails() { _prevHat = _prevJacket = _prevStraps = _prevPants = _prevShoes = -1; }
