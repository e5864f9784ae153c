// The suspension: a hub per wheel that slides along the hull's vertical axis on a spring, the
// wheel turning freely on it; also the wheels' grip, the masses, and turning the hull in the air.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "vehicle/car2d_module_base.h"
#include "vehicle/i_suspension_module.h"

#include <vector>

class Car2DSuspensionModuleBase : public Car2DModuleBase, public ISuspensionModule {
public:
    // Hull, all wheels together, all hubs together; kilograms.
    float BodyMass = 0;
    float WheelMass = 0;
    float SpringMass = 0;
    // Travel of each wheel below its rest point, metres.
    float Distance = 0;
    // Spring frequency from the tuning, hertz; MaxFriquency is the one applied, taken at Init.
    float Frequency = 0;
    float MaxFriquency = 20;
    float Damping = 0;
    float WheelsFriction = 0.5f;
    // Angular speed of the hull while a rotation is asked for, degrees per second.
    float RotationAcceleration = 300;

    std::vector<engine::Ref<engine::SpringJoint2D>> Springs;
    std::vector<engine::Ref<engine::GameObject>> Hubs;
    engine::Ref<engine::Rigidbody2D> Body;
    std::vector<engine::Ref<engine::Rigidbody2D>> Wheels;
    // -1, 0 or +1 (counter-clockwise).
    float direction = 0;

    void onModuleEnable() override {}
    void onModuleInited() override {}

    void Init(engine::Rigidbody2D* body, std::span<engine::Rigidbody2D* const> wheels) override;
    void UpdateSettings() override;
    void SetFrictionCoeficient(float _friction, float _bouncines) override;
    void Rotate(float dir) override { direction = dir; }

    void FixedUpdate() override;

private:
    void PlaceHubs();
};
