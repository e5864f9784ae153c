#include "combat/projectile_hits.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <cmath>

engine::GameObject* LinecastHit(engine::Vec3 from, engine::Vec3 to, engine::LayerMask mask) {
    const engine::RaycastHit2D hit = engine::Physics2D::Linecast(from.xy(), to.xy(), mask);
    return hit ? &hit.collider->gameObject() : nullptr;
}

void ExplosionPush(engine::Vec2 centre, float radius, float force, HitColliders& hitColliders,
                   std::initializer_list<std::string_view> tags) {
    const int count = engine::Physics2D::OverlapCircleNonAlloc(centre, radius, hitColliders);
    for (int i = 0; i < count; ++i) {
        engine::Collider2D* collider = hitColliders[static_cast<std::size_t>(i)];
        engine::Rigidbody2D* body = collider->attachedRigidbody();
        if (!body) continue;
        if (tags.size() > 0 &&
            std::none_of(tags.begin(), tags.end(), [&](std::string_view t) { return body->gameObject().CompareTag(t); }))
            continue;
        const engine::Vec2 away = collider->transform().position().xy() - centre;
        const engine::Vec2 dir = away.Length() < 1e-5f ? engine::Vec2{} : away / away.Length();
        body->AddForce(dir * (force * body->mass()), engine::ForceMode2D::Impulse);
    }
}

float TurnToward(float degrees, float target, float t) {
    const float delta = std::remainder(target - degrees, 360.0f);
    return degrees + delta * std::clamp(t, 0.0f, 1.0f);
}
