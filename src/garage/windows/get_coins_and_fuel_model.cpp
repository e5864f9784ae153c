/*
 * Runs the coins-and-fuel window: it switches between the two sides, sells fuel packs for coins
 * and puts the game state back on closing. The constructor records the state, wires the view,
 * fills in prices and counters, and only then shows the main panel. A purchase changes the shared
 * progress and energy data first, and RefreshCounters then copies the totals to the view. After
 * construction the view is checked before use, so closing still restores the state and runs the
 * callback when the view has gone.
 */
#include "garage/windows/get_coins_and_fuel_model.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/game.h"
#include "garage/windows/i_get_coins_and_fuel_view.h"
#include "progress/game_energy.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "services/analytics_manager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

using Vantiro::Analytics::AnalyticsEvent::fuel;

// States of a race and its HUD: the window opens there over the pause panel.
bool IsRaceState(gameState state) {
    switch (state) {
        case gameState::Trip:
        case gameState::PausedRace:
        case gameState::PreRace:
        case gameState::Race:
        case gameState::Finish:
        case gameState::FinalComics: return true;
        default: return false;
    }
}

double RealTime() { return engine::Engine::Get().clock().RealTime(); }

}  // namespace

// `overRace_` is worked out from `foundState_`, so the class must keep declaring `foundState_`
// first.
GetCoinsAndFuelModel::GetCoinsAndFuelModel(IGetCoinsAndFuelView& view, std::function<void()> closeCallback)
    : _view(&view), _closeCallback(std::move(closeCallback)), foundState_(Game::currentState()),
      overRace_(IsRaceState(foundState_)) {
    // Only a screen's state is left for the shop's; the window goes back to it when it closes.
    if (foundState_ == gameState::None || foundState_ == gameState::Shop) foundState_ = gameState::Garage;
    // OnCloseClick reverses this under the same test. Opened from None, for example, `foundState_`
    // is now Garage, the state becomes Shop, and closing sets Garage.
    if (!overRace_) Game::OnStateChange(gameState::Shop);
    view.Init(*this);
    view.SetNoVideoPanel(false);
    view.SetCurrencyPricesAndValues();
    view.SetFuelPricesAndValues();
    // RefreshCounters leaves the fuel number alone in this case, so the view is told once here.
    if (Progress::gameEnergy().isInfinite) view.SetInfinityFuelIcon();
    RefreshCounters();
    ShowSide(false);
    // Shown last, so that the focus starts on an offer that can be taken.
    view.SetMainPanel(true);
}

IGetCoinsAndFuelView* GetCoinsAndFuelModel::view() const { return _view.Get(); }

void GetCoinsAndFuelModel::RefreshCounters() {
    IGetCoinsAndFuelView* shown = view();
    if (!shown) return;
    shown->SetCurrencyText(Progress::game().currency);
    if (!Progress::gameEnergy().isInfinite) shown->SetFuelText(GameEnergy::GetEnergy());
}

// Logs a viewed event on each call, even when that side is already up, so opening the window
// counts as one view of the fuel screen.
void GetCoinsAndFuelModel::ShowSide(bool currency) {
    IGetCoinsAndFuelView* shown = view();
    if (!shown) return;
    shown->SetCurrencyContent(currency);
    shown->SetFuelContent(!currency);
    if (currency) AnalyticsManager::LogEvent(Vantiro::Analytics::AnalyticsEvent::coins_screen::viewed);
    else AnalyticsManager::LogEvent(Vantiro::Analytics::AnalyticsEvent::fuel_screen::viewed);
}

void GetCoinsAndFuelModel::ShowCurrency() {
    // The state may have moved on since the window opened. `foundState_` is not updated, so
    // closing still returns to the state recorded at the start.
    if (!overRace_ && Game::currentState() != gameState::Shop) Game::OnStateChange(gameState::Shop);
    ShowSide(true);
    if (IGetCoinsAndFuelView* shown = view()) {
        shown->SetNoVideoNotice(IGetCoinsAndFuelView::Notice::NotEnoughCoins);
        shown->SetNoVideoPanel(true);
    }
}

void GetCoinsAndFuelModel::ShowFuel() { ShowSide(false); }

void GetCoinsAndFuelModel::OnCurrenncyClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ShowSide(true);
}

void GetCoinsAndFuelModel::OnFuelClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ShowSide(false);
}

void GetCoinsAndFuelModel::OnGetFuelClick(std::string_view index) {
    Audio::PlayAction(Audio::Action::OnClick);
    // With infinite fuel nothing is sold; a double click buys one pack.
    if (Progress::gameEnergy().isInfinite || !buyGuard_.Accept(RealTime())) return;
    int n = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), n);
    const std::vector<int>& prices = GameEnergy::Prices();
    const std::vector<int>& values = GameEnergy::Values();
    // The whole string must be a number: "2" passes, while "2x" stops early and an empty one is an
    // error. Packs count from 1, and the shorter list sets the limit: with 4 prices and 3 values
    // only 1 to 3 pass, which keeps `n - 1` in range for both.
    if (error != std::errc{} || end != index.data() + index.size() || n < 1 ||
        static_cast<std::size_t>(n) > std::min(prices.size(), values.size())) {
        engine::Log::Error("GetCoinsAndFuelModel: no fuel pack \"{}\"", index);
        return;
    }
    const int price = prices[static_cast<std::size_t>(n - 1)];
    const int amount = values[static_cast<std::size_t>(n - 1)];
    // A price of zero would give fuel away and a negative one would add coins below. Nothing has
    // been changed yet at this point.
    if (amount <= 0 || price <= 0) {
        engine::Log::Error("GetCoinsAndFuelModel: fuel pack {} has no amount or price in the fuel settings", n);
        return;
    }
    Progress::Game& game = Progress::game();
    // Spending the last coin is allowed: 50 coins buy a pack at 50 and leave 0, while 49 would
    // leave -1 and lead to the coins side with its message.
    if (game.currency - price < 0) {
        ShowCurrency();
        return;
    }
    Audio::PlayAction(Audio::Action::OnBuyItem);
    Audio::PlayAction(Audio::Action::OnFuelPurchase);
    saturating::AddTo(game.currency, -static_cast<long long>(price));
    GameEnergy::AddFuel(amount);
    RefreshCounters();
    constexpr fuel kPacks[] = {fuel::fuel_1, fuel::fuel_2, fuel::fuel_3, fuel::fuel_4};
    // There are events for four packs; a fifth in the settings would still be sold, but logged
    // only by the call below.
    if (static_cast<std::size_t>(n) <= std::size(kPacks)) AnalyticsManager::LogEvent(kPacks[n - 1]);
    AnalyticsManagerPellwick::LogEvent("Fuel", "package " + std::to_string(n), {}, -1);
}

void GetCoinsAndFuelModel::OnCloseVideoBtnClick() {
    Audio::PlayAction(Audio::Action::OnClickExit);
    if (IGetCoinsAndFuelView* shown = view()) shown->SetNoVideoPanel(false);
}

void GetCoinsAndFuelModel::OnCloseClick() {
    // Done before the callback, which so finds the game back in the state the window was opened
    // from.
    if (!overRace_) Game::OnStateChange(foundState_);
    Audio::PlayAction(Audio::Action::OnClickExit);
    if (IGetCoinsAndFuelView* shown = view()) shown->SetMainPanel(false);
    // The callback may end this model: it runs from a copy, and nothing here is touched after it.
    if (std::function<void()> close = _closeCallback) close();
}
