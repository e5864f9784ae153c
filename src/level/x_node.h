// A pattern record with a position: read as (x, y, 0); written from x and y, the third part ignored.
#pragma once

#include "engine/core/vector.h"

#include <concepts>

template <typename T>
concept IXNode = requires(T& node, const T& constNode, engine::Vec3 p) {
    { constNode.Position() } -> std::same_as<engine::Vec3>;
    node.SetPosition(p);
};

// Moves a positioned record by an offset in the plane.
template <IXNode T>
void MoveNode(T& node, engine::Vec2 offset) {
    node.SetPosition(node.Position() + engine::Vec3(offset));
}
