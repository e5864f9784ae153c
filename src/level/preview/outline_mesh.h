// Thin coloured lines as triangles of a mesh: the outlines a preview draws around trigger zones,
// bare obstacles and stand-ins.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/render/mesh_renderer.h"
#include "level/game_node_collider.h"

#include <span>
#include <vector>

// A line `width` world units wide through the points; `closed` joins the last to the first.
void AppendPolyline(engine::Mesh& mesh, std::span<const engine::Vec2> points, bool closed, float width,
                    engine::Color color);

// The collider's shape as a line around it, at `origin` and turned by `rotation` degrees:
// box and polygon closed, circle as a closed many-sided polygon, edge open. False, with no
// points, for a collider without a shape.
bool ColliderOutline(const GameNode::Collider& collider, engine::Vec2 origin, float rotation,
                     std::vector<engine::Vec2>& points, bool& closed);
