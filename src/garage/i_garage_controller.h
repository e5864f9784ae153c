// What the garage's buttons ask of its model.
#pragma once

// Receives the garage's button presses: GarageView::Init binds one button to each of these calls
// and keeps the reference, so the implementer must outlive those clicks.
class IGarageController {
public:
    virtual ~IGarageController() = default;

    virtual void OnUpgradesClick() = 0;
    virtual void OnCustomizationClick() = 0;
    virtual void OnPremiumClick() = 0;
    virtual void OnAddCurrencyClick() = 0;
    virtual void OnAddFuelClick() = 0;
    virtual void OnGoClick() = 0;
    virtual void OnBackClick() = 0;
    virtual void OnAchClick() = 0;
    virtual void OnScoreClick() = 0;
    virtual void OnMailClick() = 0;
    virtual void OnFortuneClick() = 0;
};
