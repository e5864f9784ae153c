#include "level/object_type.h"

#include "combat/pool.h"
#include "combat/pool_scraps_dynamic.h"
#include "engine/core/game_object.h"
#include "level/spawned_behaviours.h"

void ObjectType::OnEnable() {
    if (objectType != Type::Enemy && objectType != Type::Car) return;
    if (IDeathEvents* events = gameObject().GetComponent<IDeathEvents>())
        death_ = events->deathEvent().Subscribe([this] { OnDeath(); });
}

void ObjectType::OnDisable() { death_.End(); }

void ObjectType::OnDeath() {
    const engine::Vec3 position = transform().position();
    PoolScrapsDynamic::SpawnScrapsWithForce(position, scrapList, transform().lossyScale().x);
    if (objectType == Type::Car) Pool::Animate(Pool::Particles::explosionRed, position);
}
