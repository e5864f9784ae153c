/*
 * Finds the game object or rigidbody behind a collision or ray hit through its collider, giving
 * null when there is no collider.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/collider_2d.h"

namespace engine {

GameObject* Collision2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

}  // namespace engine
