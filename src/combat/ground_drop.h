// Brings a pick-up dropped from above down onto the road: it sinks at a steady speed until it
// hovers at the height of the car's hull over the ground under it, so that the car driving on
// meets it. A drop with no ground under it stays where it was dropped.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

class GroundDrop : public engine::Component {
public:
    // Units per second.
    static constexpr float kFallSpeed = 12;
    // How far down the ground is looked for.
    static constexpr float kReach = 300;

    // Over the ground, where it comes to rest.
    float hover = 2.5f;

    void Awake() override;
    void OnEnable() override { landed_ = false; }
    void Update() override;

private:
    engine::LayerMask ground_{};
    bool landed_ = false;
};
