// What the projectiles share: the hit search along the last step, the damage messages, and the
// explosion push that shoves the bodies around a blast.
#pragma once

#include "engine/core/message.h"
#include "engine/core/vector.h"
#include "engine/physics/physics_types.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

inline const engine::MessageId kAddDamageMessage{"AddDamage"};
inline const engine::MessageId kWoundMessage{"Wound"};

// The colliders an explosion query can report at once.
using HitColliders = std::array<engine::Collider2D*, 32>;

// The first collider between the two points, or null.
engine::GameObject* LinecastHit(engine::Vec3 from, engine::Vec3 to, engine::LayerMask mask);

// An impulse of force × mass pointing away from the centre to every body with a collider in
// the radius; with tags, only bodies whose object carries one of them.
void ExplosionPush(engine::Vec2 centre, float radius, float force, HitColliders& hitColliders,
                   std::initializer_list<std::string_view> tags = {});

// Heading `degrees` turned toward `target` by the fraction t of the shorter way (t clamped to 0..1).
float TurnToward(float degrees, float target, float t);
