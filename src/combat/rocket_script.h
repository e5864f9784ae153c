// The player's homing rocket: turns toward its target, speeds up as its life runs out, and
// explodes on the first thing it crosses or when its time is up.
#pragma once

#include "combat/damage_info.h"
#include "combat/projectile.h"
#include "engine/core/vector.h"

class RocketScript : public Projectile {
public:
    engine::Vec3 vectorToTarget;
    engine::Vec3 farPos{25, 0, 0};
    DamageInfo Info;

    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;

    void Awake() override;
};
