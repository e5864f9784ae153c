// A gun on an enemy: watches for the player within a radius once a second, turns toward him
// within its firing sectors and fires pooled projectiles in bursts with a reload between them.
#pragma once

#include "audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/physics/physics_types.h"

#include <string>

class EnemyGun : public engine::Component {
public:
    // Seconds between target searches.
    static constexpr float kWatchPeriod = 1.0f;
    // Seconds between aim angle updates.
    static constexpr float kAimPeriod = 0.2f;

    int Ammo = 10;
    float ReloadTime = 3;
    float Frequency = 5;
    float Damage = 10;
    float ExplosionForce = 0;
    float ExplosionRadius = 0;
    float Radius = 30;
    engine::Ref<engine::GameObject> shootPoint;
    std::string bullet;
    float FlyTime = 3;
    float BulletSpeed = 25;
    float BulletAngular = 0;
    float AngularSpeed = 5;
    bool isTurn = true;
    Audio::Action ShootSound = Audio::Action::OnShootEnemyGun1;
    engine::Vec3 dir{1, 0, 0};
    float angle = 0;
    float ForvardAngle = 180;
    float BackAngle = 180;
    engine::Ref<engine::GameObject> Target;
    int CurrentAmmo = 0;
    float CurrentReload = 0;
    std::string enemyName;
    float time = 0;
    engine::Vec3 targetLeft{-1, 0, 0};
    engine::Vec2 forvard;
    engine::Vec2 rear;
    float t = 0;

    // Registers the projectile storage of this enemy's gun.
    void Init();
    void Shoot();
    void Reload();
    // The pool key of its projectiles, made once in Init so that a shot builds no text.
    const std::string& StorageKey() const { return storageKey_; }
    // The angle the gun turns to for an aim angle, within the firing sectors; degrees.
    float SectorAngle(float aim) const;
    // One target search.
    void Watch();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string storageKey_;
    engine::LayerMask targetMask_{0u};

    engine::Routine WatchTarget();
    void Aim();
};
