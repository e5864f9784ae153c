// What the upgrades area's model asks of its widgets: the upgrades panel with its five rows and
// their detail panels, and the read-only panel of a premium vehicle.
#pragma once

#include "garage/upgrades_model.h"

#include <string_view>

class IUpgradesController;

class IUpgradesView {
public:
    virtual ~IUpgradesView() = default;

    // Wires the buy and show buttons to the controller.
    virtual void Init(IUpgradesController& controller) = 0;
    // Opening slides the panel in; closing slides it out, then tucks every detail panel and hides it.
    virtual void SetUpgradesPanel(bool enable) = 0;
    // The price of the next level; a negative price: not for sale (no price, the buy button off).
    virtual void SetGunPrice(int price) = 0;
    virtual void SetArmorPrice(int price) = 0;
    virtual void SetLauncherPrice(int price) = 0;
    virtual void SetRechargerPrice(int price) = 0;
    virtual void SetRamPrice(int price) = 0;
    // The top level: "MAXIMUM" in place of the price, the buy button and the coin hidden.
    virtual void SetMaxPrice(UpgradesModel::UpgType type) = 0;
    // The first `level` stars gold, the rest empty.
    virtual void SetGunProgress(int level) = 0;
    virtual void SetArmorProgress(int level) = 0;
    virtual void SetLauncherProgress(int level) = 0;
    virtual void SetRechargerProgress(int level) = 0;
    virtual void SetRamProgress(int level) = 0;
    // The detail panel of slot `index` (0 to 4) slides out, or back in with `disable`.
    virtual void ShowItem(int index, bool disable) = 0;
    // A panel or a detail panel is moving.
    virtual bool IsAnimPlaying() const = 0;
    virtual void SetSuperCarUpgradesPanel(bool enable) = 0;
    virtual void ShowSuperCarItem(int index, bool disable) = 0;
    // Tucks the detail panel of slot `index` at once.
    virtual void HideItem(int index) = 0;

    // What the next level of slot `index` gives, one figure a line.
    virtual void SetItemDetail(int index, std::string_view text) = 0;
    // The premium vehicle's figure of slot `index` in words and stars, and its detail text.
    virtual void SetSuperCarItem(int index, std::string_view value, int stars, std::string_view detail) = 0;
};
