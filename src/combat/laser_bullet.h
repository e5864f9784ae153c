// An enemy's laser shot: flies straight at its own speed and wounds the driver or the car it crosses.
#pragma once

#include "combat/item_base.h"
#include "combat/projectile_hits.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

class LaserBullet : public engine::Component, public IItemBase {
public:
    ItemValues item;
    float localTime = 0;
    engine::Ref<engine::GameObject> target;
    engine::Vec3 previosPosition;
    engine::LayerMask _layerCast{0u};
    HitColliders hitColliders{};

    engine::GameObject* Node() override { return &gameObject(); }
    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override { Move(); }

protected:
    ItemValues& values() override { return item; }
    const ItemValues& values() const override { return item; }
};
