#include "level/object_type.h"

#include "engine/core/game_object.h"
#include "level/death_effects.h"
#include "level/spawned_behaviours.h"

void ObjectType::OnEnable() {
    if (objectType != Type::Enemy && objectType != Type::Car) return;
    if (IDeathEvents* events = gameObject().GetComponent<IDeathEvents>())
        death_ = events->deathEvent().Subscribe([this] { OnDeath(); });
}

void ObjectType::OnDisable() { death_.End(); }

void ObjectType::OnDeath() {
    IDeathEffects* effects = IDeathEffects::current();
    if (!effects) return;
    const engine::Vec3 position = transform().position();
    effects->ThrowScraps(position, scrapList, transform().lossyScale().x);
    if (objectType == Type::Car) effects->Explode(position);
}
