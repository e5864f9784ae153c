// The rules of the coins-and-fuel window: fuel packs for coins, the tabs, the message panel and
// closing. The window leaves the game in the state it found it in: over a screen it marks the
// shop (`Shop`) and goes back to that screen's state on closing; over a race (the paused HUD) it
// changes no state, so the race stays paused under it and the pause panel's resume still works.
#pragma once

#include "engine/core/ref.h"
#include "game/flow/game_state.h"
#include "garage/windows/i_get_coins_and_fuel_controller.h"
#include "garage/windows/press_guard.h"

#include <functional>
#include <string_view>

class IGetCoinsAndFuelView;

class GetCoinsAndFuelModel : public IGetCoinsAndFuelController {
public:
    // Wires the view and shows the coins; `closeCallback` runs when the window closes.
    GetCoinsAndFuelModel(IGetCoinsAndFuelView& view, std::function<void()> closeCallback);

    // For openers that lack coins: the coins side with the "not enough coins" message.
    void ShowCurrency();
    // The fuel side (the side a window opens on).
    void ShowFuel();

    void OnCurrenncyClick() override;
    void OnFuelClick() override;
    void OnCloseClick() override;
    void OnGetFuelClick(std::string_view index) override;
    void OnCloseVideoBtnClick() override;

private:
    // Null once the window's scene has gone.
    IGetCoinsAndFuelView* view() const;
    void ShowSide(bool currency);
    void RefreshCounters();

    engine::Ref<IGetCoinsAndFuelView> _view;
    std::function<void()> _closeCallback;
    // What was current when the window opened; a race's states are never touched.
    gameState foundState_ = gameState::None;
    bool overRace_ = false;
    PressGuard buyGuard_;
};
