// The engine: turns the wheels with torque up to a spin limit.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "vehicle/car2d_module_base.h"
#include "vehicle/i_engine_module.h"

#include <vector>

class Car2DEngineModuleBase : public Car2DModuleBase, public IEngineModule {
public:
    // |angular velocity| of the first wheel at the last Move, degrees per second.
    float Speed = 0;
    // Wheel spin limit, degrees per second.
    float MaxSpeed = 0;
    float Torque = 0;
    std::vector<engine::Ref<engine::Rigidbody2D>> Wheels;

    void onModuleEnable() override {}
    void onModuleInited() override {}

    void Init(std::span<engine::Rigidbody2D* const> wheels) override;
    void UpdateModuleValue(float coefficient) override { MaxSpeed = coefficient; }
    // Locks (true) or frees the wheels' rotation.
    void Break(bool onoff) override;
    // Positive drives to the right: the wheels spin clockwise.
    void Move(float direction) override;
};
