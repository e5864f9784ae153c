// The rocket turret on the car: gives the car its muzzle, recoils on each shot, and sounds the
// reload its animation calls for.
#pragma once

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class CarController;

class TurelScript : public engine::Component {
public:
    static constexpr const char* kRecoilClip = "Recoil";

    engine::Ref<engine::GameObject> ShootPoint;

    void Reload();

    void Awake() override;

private:
    engine::Ref<engine::Animation> recoil_;
    engine::Subscription onShoot_;
};
