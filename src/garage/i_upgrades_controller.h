// What the upgrades area's buttons ask of its model.
#pragma once

#include <string_view>

class IUpgradesController {
public:
    virtual ~IUpgradesController() = default;

    virtual void OnGunClick() = 0;
    virtual void OnArmorClick() = 0;
    virtual void OnLauncherClick() = 0;
    virtual void OnRechargerClick() = 0;
    virtual void OnRamClick() = 0;
    // `index` is the show button's object name, "1" to "5".
    virtual void OnShowUpgrade(std::string_view index) = 0;
    virtual void OnShowSuperCarUpgrade(std::string_view index) = 0;
};
