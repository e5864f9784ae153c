// The driver's bullet: flies straight, hits the first thing it crosses, vanishes silently when
// its time is up.
#pragma once

#include "combat/damage_info.h"
#include "combat/projectile.h"

class Bullet : public Projectile {
public:
    DamageInfo Info;

    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;

    void Awake() override;
};
