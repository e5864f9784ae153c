// The driver's visible gun: turns toward his weapon's target, never more than half its forward
// angle up or its forward angle down, recoils on each shot, and gives the driver its muzzle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class Car2DWeaponModuleBase;
class PlayerController;

class PlayerGun : public engine::Component {
public:
    static constexpr const char* kRecoilClip = "Recoil";

    engine::Ref<engine::GameObject> ShootPoint;
    // Degrees below the horizon; half of it above.
    float ForvardAngle = 60;
    // Turn rate factor per second.
    float AngularSpeed = 15;
    bool canShoot = true;

    // Plays the recoil, when the gun has a clip player.
    void Shoot();
    // The aim in degrees for a direction, within the gun's reach.
    float AimAngle(float dx, float dy) const;

    void Start() override;
    void Update() override;

private:
    engine::Ref<PlayerController> driver_;
    engine::Ref<Car2DWeaponModuleBase> weapon_;
    engine::Ref<engine::Animation> recoil_;
    engine::Subscription onShoot_;
    engine::Subscription onDie_;
};
