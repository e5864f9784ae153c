// The premium area: four premium vehicles and the super gun for coins; a bought vehicle is made
// the active one or set aside, the super gun put on or taken off; previews in the garage.
#pragma once

#include "garage/i_premium_controller.h"

class GarageModel;
class IPremiumView;

class PremiumModel : public IPremiumController {
public:
    static constexpr int kItems = 5;
    static constexpr int kSuperGunItem = 3;

    PremiumModel(IPremiumView& view, GarageModel& garageModel);

    // Also forgets the open detail panel.
    void SetPremiumPanel(bool enable);
    // Leaving the premium area: the previews end.
    void ResetSkiner();
    void SetLoadingObjActive(bool active);
    bool IsAnimPlaying() const;
    void HideItem(int index);
};
