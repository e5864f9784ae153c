// What the premium area's buttons ask of its model.
#pragma once

#include <string_view>

class IPremiumController {
public:
    virtual ~IPremiumController() = default;

    // `index` is the show button's object name, "1" to "5".
    virtual void OnShowItemClick(std::string_view index) = 0;
    // A vehicle's buy button, by its object name "1", "2", "3" or "5".
    virtual void OnPremiumClick(std::string_view index) = 0;
    virtual void OnSuperGunClick() = 0;
};
