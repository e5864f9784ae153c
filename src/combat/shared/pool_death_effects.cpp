/*
 * Forwards death effects to the scrap and effect pools, throwing scraps only while a scrap pool
 * exists, and lets Offer bind one shared object as the engine's IDeathEffects.
 */
#include "combat/shared/pool_death_effects.h"

#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "engine/core/singleton.h"

void PoolDeathEffects::ThrowScraps(engine::Vec3 position, std::span<const std::string> names, float scale) {
    PoolScrapsDynamic::SpawnScrapsWithForce(position, names, scale);
}

void PoolDeathEffects::Explode(engine::Vec3 position) { Pool::Animate(Pool::Particles::explosionRed, position); }

void PoolDeathEffects::Offer() {
    IDeathEffects& effects = engine::OwnedSingleton<PoolDeathEffects>();
    engine::Engine::Get().singletons().Bind(&effects);
}
