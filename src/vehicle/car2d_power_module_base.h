// A push on the whole vehicle (turbo, jump), fuelled by a gauge that drains while it lasts.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "vehicle/barrel.h"
#include "vehicle/car2d_module_base.h"
#include "vehicle/i_power_module.h"

#include <string_view>
#include <vector>

class Car2DPowerModuleBase : public Car2DModuleBase, public IPowerModule {
public:
    engine::ForceMode2D _forceMode = engine::ForceMode2D::Force;
    // Acceleration given to every body: force = direction × Power × body mass.
    float Power = 0;
    // Direction of the push in steps of 30 degrees, clockwise from the hull's up axis.
    float Angle = 0;
    // Sign of the push direction.
    int Dir = 1;
    bool isUsed = false;
    std::vector<engine::Ref<engine::Rigidbody2D>> Body;

    void onModuleEnable() override {}
    void onModuleInited() override {}

    void Init(std::span<engine::Rigidbody2D* const> bodyes, std::function<void()> callback) override;
    // The gauge holds coefficient × 100, full.
    void UpdateModuleValue(float coefficient) override;
    void UsePower(bool _isUse) override;
    virtual void UsePowerImmediately();
    // A percentage of the gauge's maximum.
    virtual void Increase(float cost);

    // The unit direction of the push; zero without a first body.
    engine::Vec2 PowerDirection() const;

    Barrel& _Barrel();

    // The gauge drains while the push lasts.
    void Update() override;
    void FixedUpdate() override;

protected:
    virtual std::string_view className() const { return "Car2DPowerModuleBase"; }

private:
    engine::Ref<Barrel> _barrel;
};
