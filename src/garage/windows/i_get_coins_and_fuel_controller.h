// What the coins-and-fuel window's buttons ask of its model.
#pragma once

#include <string_view>

class IGetCoinsAndFuelController {
public:
    virtual ~IGetCoinsAndFuelController() = default;

    // The coins tab.
    virtual void OnCurrenncyClick() = 0;
    // The fuel tab.
    virtual void OnFuelClick() = 0;
    virtual void OnCloseClick() = 0;
    // A coin-priced fuel slot; `index` is the button's object name, the pack's number.
    virtual void OnGetFuelClick(std::string_view index) = 0;
    // The message panel's button.
    virtual void OnCloseVideoBtnClick() = 0;
};
