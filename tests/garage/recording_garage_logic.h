// The garage's set-up without a garage around it: records what its areas ask of it.
#pragma once

#include "combat/player_shop_skiner.h"
#include "garage/garage_logic.h"
#include "garage/garage_model.h"
#include "vehicle/car_controller.h"

#include <functional>
#include <vector>

class RecordingGarageLogic : public GarageLogic {
public:
    void SetCustomCamera(bool) override {}
    void SetSuperGun(bool) override {}
    void ShowGetCoinsAndFuelWindow(bool isShowCurrency) override { coinsWindows.push_back(isShowCurrency); }
    void ShowDialogWindow(DialogWindowModel::DialogType, std::function<void()>) override {}
    // No garage to set up around it.
    void Start() override {}

    std::vector<bool> coinsWindows;
};
