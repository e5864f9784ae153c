#include "combat/enemy_gun.h"

#include "combat/enemy_controller.h"
#include "combat/shared/item_base.h"
#include "combat/shared/rockets_pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/flow/game.h"
#include "game/flow/game_state.h"

#include <algorithm>
#include <cmath>

namespace {

// The shortest turn from one angle to another, degrees in -180..180.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

void EnemyGun::Awake() {
    const engine::Vec2 scale = transform().localScale();
    forvard = {scale.x, std::abs(scale.y)};
    rear = {scale.x, -std::abs(scale.y)};
    targetMask_ = engine::Physics2D::GetMask({"Player", "Car"});
    Init();
}

void EnemyGun::Init() {
    const EnemyController* enemy = gameObject().GetComponentInParent<EnemyController>();
    const engine::GameObject* owner = enemy ? &enemy->gameObject() : &gameObject();
    enemyName = owner->name();
    storageKey_ = enemyName + "_" + bullet;
    if (bullet.empty()) return;
    RocketsPool::instance().Init(FlyTime, BulletAngular, BulletSpeed, Damage, ExplosionForce, ExplosionRadius, bullet,
                                 StorageKey());
}

void EnemyGun::OnEnable() {
    CurrentAmmo = Ammo;
    StartRoutine(WatchTarget());
}

engine::Routine EnemyGun::WatchTarget() {
    for (;;) {
        Watch();
        co_await engine::WaitSeconds{kWatchPeriod};
    }
}

void EnemyGun::Watch() {
    const engine::Vec2 here = transform().position().xy();
    if (engine::Collider2D* found = engine::Physics2D::OverlapCircle(here, Radius, targetMask_))
        Target = &found->gameObject();
    engine::GameObject* target = Target.Get();
    if (target && (!target->activeInHierarchy() || engine::Vec2::Distance(target->transform().position().xy(), here) > Radius))
        Target.Reset();
}

void EnemyGun::Update() {
    if (CurrentReload > 0) {
        Reload();
        return;
    }
    if (isTurn) {
        const engine::Vec2 wanted = dir.x >= 0 ? forvard : rear;
        if (transform().localScale() != wanted) transform().SetLocalScale(wanted);
    }
    Aim();
}

void EnemyGun::Aim() {
    const float dt = engine::GameTime().deltaTime;
    if (engine::GameObject* target = Target.Get()) {
        dir = target->transform().position() - transform().position();
        if (CurrentAmmo < 1) {
            if (CurrentReload <= 0) CurrentReload = ReloadTime;
        } else {
            Shoot();
        }
    } else {
        dir = targetLeft;
    }
    t += dt;
    if (t > kAimPeriod) {
        angle = std::atan2(dir.y, dir.x) * engine::kRadToDeg;
        t = 0;
    }
    const float current = transform().rotation();
    const float factor = std::clamp(dt * AngularSpeed, 0.0f, 1.0f);
    transform().SetRotation(current + DeltaAngle(current, SectorAngle(angle)) * factor);
}

float EnemyGun::SectorAngle(float aim) const {
    if (aim > -90 && aim < 90) return std::clamp(aim, -ForvardAngle / 2, ForvardAngle / 2);
    const float back = std::clamp(std::abs(aim), 180 - BackAngle / 2, 180.0f);
    return aim < 0 ? -back : back;
}

void EnemyGun::Shoot() {
    if (Game::currentState() == gameState::Finish) return;
    // Counting down is the whole of a waiting frame: the shot comes in the frame after.
    if (time > 0) {
        time -= engine::GameTime().deltaTime;
        return;
    }
    RocketsPool* pool = RocketsPool::current();
    IItemBase* shot = pool ? pool->GetRocket(StorageKey()) : nullptr;
    engine::GameObject* muzzle = shootPoint.Get();
    if (!shot || !muzzle) return;
    engine::GameObject* node = shot->Node();
    node->transform().SetPosition(muzzle->transform().position());
    node->transform().SetRotation(transform().rotation());
    node->SetActive(true);
    shot->Go(Target.Get());
    time = Frequency > 0 ? 1 / Frequency : 0;
    --CurrentAmmo;
    Audio::PlayAction(ShootSound);
}

void EnemyGun::Reload() {
    CurrentReload -= engine::GameTime().deltaTime;
    if (CurrentReload <= 0) {
        CurrentReload = 0;
        CurrentAmmo = Ammo;
    }
}
