// A bot for runs without a player: holds the pointer ahead of the race's placeholder so that
// it flies right along the track, a little above the ground. Races with a car leave it idle.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

class FlyThroughPilot : public engine::Component {
public:
    // Where the pointer is held across the screen: 0.8 flies at three quarters of full speed.
    float forward = 0.8f;
    // Height kept above the ground ahead.
    float height = 3;

    void Awake() override;
    void Update() override;

private:
    engine::LayerMask ground_{0u};
};
