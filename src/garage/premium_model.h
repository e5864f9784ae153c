// The premium area: four premium vehicles and the super gun for coins; a bought vehicle is made
// the active one or set aside, the super gun put on or taken off; previews in the garage.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "garage/i_premium_controller.h"
#include "garage/premium_items.h"

#include <array>

class GarageLogic;
class GarageModel;
class IPremiumView;

class PremiumModel : public IPremiumController {
public:
    static constexpr int kItems = static_cast<int>(kPremiumItems.size());
    static constexpr int kSuperGunItem = kPremiumSuperGun;

    PremiumModel(IPremiumView& view, GarageModel& garageModel);
    ~PremiumModel() override;
    PremiumModel(const PremiumModel&) = delete;
    PremiumModel& operator=(const PremiumModel&) = delete;

    // Also forgets the open detail panel.
    void SetPremiumPanel(bool enable);
    // Leaving the premium area: the previews end.
    void ResetSkiner();
    void SetLoadingObjActive(bool active);
    bool IsAnimPlaying() const;
    void HideItem(int index);
    // Escape: the open detail panel goes in; false when none was out.
    bool CloseOpenDetail();

    void OnShowItemClick(std::string_view index) override;
    void OnPremiumClick(std::string_view index) override;
    void OnSuperGunClick() override;

private:
    // Shows the item's vehicle (or the active one) and the figure's gun for it.
    void SetSkiner(int item, bool show);
    // Takes the price and buys, or opens the coins window.
    void Buy(int item);
    void BoughtPremiumItem(int item);
    // Looks and prices now, and their re-applies later.
    void RefreshItems();
    void StopReapplies();
    engine::Routine PricesAgain();
    engine::Routine EquipAgain();
    engine::Routine RaptorAgain();
    engine::Routine UnequipAgain();
    // The open detail panel slides back; the super gun's preview ends with it.
    void CloseDetail();
    // False for a press while the panel slides, or a second press of the same button right after the first.
    bool AcceptPress(int item);

    IPremiumView& _view;
    GarageModel& _garageModel;
    engine::Ref<GarageLogic> _garageLogic;
    int _prevItem = -1;
    int _currentItem = -1;
    std::array<engine::RoutineId, 4> _reapplies{};
    int _lastPressItem = -1;
    double _lastPressTime = 0;
};
