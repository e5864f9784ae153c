// What every pooled projectile carries: its flight and damage values, its lifetime and target,
// the line cast along its last step, and the blast that puts it back in its storage. Each kind
// adds how it flies, what it hits and what its blast shows.
#pragma once

#include "combat/projectile_hits.h"
#include "combat/shared/item_base.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

#include <initializer_list>
#include <string_view>

class Projectile : public engine::Component, public IItemBase {
public:
    ItemValues item;
    float localTime = 0;  // lifetime left, seconds
    engine::Ref<engine::GameObject> target;
    engine::Vec3 previosPosition;      // where the last step ended
    engine::LayerMask _layerCast{0u};  // what the line cast hits; each flying kind sets it at Awake
    HitColliders hitColliders{};

    engine::GameObject* Node() override { return &gameObject(); }
    // Keeps the target and starts the lifetime.
    void Go(engine::GameObject* dir) override;

    void OnEnable() override;
    void Update() override { Move(); }

protected:
    // The first object between the end of the last step and the projectile, or null; the
    // projectile's position becomes the end of this step.
    engine::GameObject* CrossedThisStep();
    // Takes the projectile out of play; false when it is already on its way out.
    bool PutAway();
    // Pushes the bodies in `radius` away with `force` × their mass; with tags, only bodies whose
    // object carries one of them.
    void PushAround(std::initializer_list<std::string_view> tags = {});

    ItemValues& values() override { return item; }
    const ItemValues& values() const override { return item; }
};
