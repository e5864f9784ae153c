// An enemy's laser shot: flies straight at its own speed and wounds the driver or the car it crosses.
#pragma once

#include "combat/projectile.h"

class LaserBullet : public Projectile {
public:
    void Move() override;
    void Explosion() override;

    void Awake() override;
};
