#include "combat/projectile.h"

#include "engine/core/game_object.h"

void Projectile::Go(engine::GameObject* dir) {
    target = dir;
    localTime = item.flyTime;
}

void Projectile::OnEnable() { previosPosition = transform().position(); }

engine::GameObject* Projectile::CrossedThisStep() {
    const engine::Vec3 from = previosPosition;
    previosPosition = transform().position();
    return LinecastHit(from, previosPosition, _layerCast);
}

bool Projectile::PutAway() {
    if (gameObject().isDestroyPending()) return false;
    gameObject().SetActive(false);
    return true;
}

void Projectile::PushAround(std::initializer_list<std::string_view> tags) {
    ExplosionPush(transform().position().xy(), item.radius, item.force, hitColliders, tags);
}
