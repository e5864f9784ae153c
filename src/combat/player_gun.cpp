#include "combat/player_gun.h"

#include "combat/player_controller.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

void PlayerGun::Start() {
    recoil_ = gameObject().GetComponent<engine::Animation>();
    PlayerController* driver = gameObject().GetComponentInParent<PlayerController>();
    if (!driver) return;
    driver_ = driver;
    weapon_ = &driver->WeaponModule();
    onShoot_ = driver->OnShoot.Subscribe([this] { Shoot(); });
    onDie_ = driver->OnDie.Subscribe([this] { canShoot = false; });
    driver->ShootPoint = ShootPoint.Get();
}

void PlayerGun::Shoot() {
    if (engine::Animation* clip = recoil_.Get()) clip->Play(kRecoilClip);
}

float PlayerGun::AimAngle(float dx, float dy) const {
    const float degrees = std::atan2(dy, dx) * engine::kRadToDeg;
    return std::clamp(degrees, -ForvardAngle, ForvardAngle / 2);
}

void PlayerGun::Update() {
    if (!canShoot) return;
    engine::Vec2 aim{1, 0};
    if (Car2DWeaponModuleBase* weapon = weapon_.Get())
        if (engine::GameObject* target = weapon->Target(); target && target->activeInHierarchy())
            aim = target->transform().position().xy() - transform().position().xy();
    const float wanted = AimAngle(aim.x, aim.y);
    const float current = transform().rotation();
    const float step = std::clamp(engine::GameTime().deltaTime * AngularSpeed, 0.0f, 1.0f);
    transform().SetRotation(current + std::remainder(wanted - current, 360.0f) * step);
}
