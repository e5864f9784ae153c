// Hit points in a gauge. A switched-off health module takes neither damage nor healing.
#pragma once

#include "engine/core/ref.h"
#include "vehicle/barrel.h"
#include "vehicle/car2d_module_base.h"
#include "vehicle/i_health_module.h"

class Car2DHealthModuleBase : public Car2DModuleBase, public IHealthModule {
public:
    // Gets the health percentage, 0 to 100, after every change.
    std::function<void(float)> DetailDamage;

    void onModuleEnable() override {}
    void onModuleInited() override {}

    // New maximum, full health.
    void UpdateModuleValue(float hpsetings) override;
    void Init(std::function<void(float)> _action, std::function<void()> callback) override;
    // Below 0.05 counts as dead: the gauge snaps to exactly 0.
    virtual void OnHealthChange();
    // A percentage of the maximum.
    void IncreaseHealth(int addhealth) override;
    // Negative hurts, positive heals; kept within 0 and the maximum.
    void ChangeHealth(float dmg) override;

    void CheckElementHealth();
    Barrel& _Barrel();

private:
    engine::Ref<Barrel> _barrel;
};
