// The driver's bullet: flies straight, hits the first thing it crosses, vanishes silently when
// its time is up.
#pragma once

#include "combat/damage_info.h"
#include "combat/item_base.h"
#include "combat/projectile_hits.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

class Bullet : public engine::Component, public IItemBase {
public:
    ItemValues item;
    float localTime = 0;
    engine::Ref<engine::GameObject> target;
    engine::Vec3 previosPosition;
    engine::LayerMask _layerCast{0u};
    DamageInfo Info;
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
