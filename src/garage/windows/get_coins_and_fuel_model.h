// The rules of the coins-and-fuel window: fuel packs for coins, fuel for a video, the tabs.
#pragma once

#include <functional>

class IGetCoinsAndFuelView;

class GetCoinsAndFuelModel {
public:
    // Wires the view and shows the coins; `closeCallback` runs when the window closes.
    GetCoinsAndFuelModel(IGetCoinsAndFuelView& view, std::function<void()> closeCallback);

    // For openers that lack coins.
    void ShowCurrency();
    void ShowFuel();
};
