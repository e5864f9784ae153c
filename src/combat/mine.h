// An enemy's timed mine: lies where it was dropped, wounds the car or the driver that touches
// it, and blows up when its time is up. It finds its hits by contact, so it casts no line.
#pragma once

#include "combat/projectile.h"

class Mine : public Projectile {
public:
    void Move() override;
    void Explosion() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Touch(engine::GameObject& other);
};
