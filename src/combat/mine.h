// An enemy's timed mine: lies where it was dropped, wounds the car or the driver that touches
// it, and blows up when its time is up.
#pragma once

#include "combat/item_base.h"
#include "combat/projectile_hits.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Mine : public engine::Component, public IItemBase {
public:
    ItemValues item;
    float localTime = 0;
    engine::Ref<engine::GameObject> target;
    HitColliders hitColliders{};

    engine::GameObject* Node() override { return &gameObject(); }
    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;

    void Update() override { Move(); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    ItemValues& values() override { return item; }
    const ItemValues& values() const override { return item; }

private:
    void Touch(engine::GameObject& other);
};
