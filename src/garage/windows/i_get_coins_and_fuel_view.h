// What the coins-and-fuel window's model asks of its widgets. A component, so that the model can
// tell when the window's scene has gone.
#pragma once

#include "engine/core/component.h"

class IGetCoinsAndFuelController;

class IGetCoinsAndFuelView : public engine::Component {
public:
    // What the message panel says.
    enum class Notice { NotEnoughCoins, NoVideo };

    // Wires the buttons to the controller.
    virtual void Init(IGetCoinsAndFuelController& controller) = 0;
    virtual void SetMainPanel(bool enable) = 0;
    virtual void SetCurrencyContent(bool enable) = 0;
    virtual void SetFuelContent(bool enable) = 0;
    virtual void SetCurrencyText(int value) = 0;
    virtual void SetFuelText(int value) = 0;
    // The coins side: where coins come from.
    virtual void SetCurrencyPricesAndValues() = 0;
    // The fuel slots' amounts, prices and savings, from the fuel configuration.
    virtual void SetFuelPricesAndValues() = 0;
    virtual void SetNoVideoPanel(bool enable) = 0;
    virtual void SetNoVideoNotice(Notice notice) = 0;
    // Infinite fuel: the fuel read-outs become infinity signs.
    virtual void SetInfinityFuelIcon() = 0;
};
