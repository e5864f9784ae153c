// The four collider shapes every collectible, object and trigger template carries, of which a
// pattern record switches on the one it names.
#pragma once

#include "engine/core/vector.h"
#include "level/game_node_collider.h"

#include <optional>
#include <vector>

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class EdgeCollider2D;
class GameObject;
class PolygonCollider2D;
}  // namespace engine

struct ColliderShapes {
    engine::CircleCollider2D* circle = nullptr;
    engine::BoxCollider2D* box = nullptr;
    engine::EdgeCollider2D* edge = nullptr;
    engine::PolygonCollider2D* polygon = nullptr;

    // The shapes found on the object.
    static ColliderShapes Of(const engine::GameObject& object);
    // Adds the four shapes, all disabled.
    static void AddTo(engine::GameObject& object, bool trigger);

    void DisableAll();
    // Sets and enables the named shape (box: offset, size; circle: offset, radius; polygon and
    // edge: the points), with the trigger flag when one is given. False when no shape is named.
    bool Apply(const GameNode::Collider& collider, std::optional<bool> trigger, std::vector<engine::Vec2>& scratch);
};
