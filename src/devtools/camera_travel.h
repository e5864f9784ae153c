// Carries the camera to the right at a steady speed, so that what follows the camera in a race
// (the level generator, the background, the pools' clean-up) sees a race's movement. It takes the
// race camera's zoom at speed and keeps the ground as low in the view as the race camera keeps the car.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

class CameraTravel : public engine::Component {
public:
    static constexpr float kMaxSpeed = 120;
    static constexpr float kSpeedStep = 10;
    // How far up and down it looks for the ground.
    static constexpr float kReach = 200;
    // The share of its way to the height over the ground it goes each second.
    static constexpr float kEase = 3;

    // Metres per second of game time.
    float speed = 20;

    void Faster();
    void Slower();

    void Awake() override;
    void Update() override;

private:
    engine::LayerMask ground_{};
    float heightOverGround_ = 0;
    // Set down at its height in its first frame, eased from then on.
    bool placed_ = false;
};
