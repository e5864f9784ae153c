// Turning outlines into shapes Box2D accepts: it silently replaces a degenerate polygon with a
// 2 m box and rejects chains with points closer than its tolerance, so those are caught here.
#pragma once

#include "engine/core/vector.h"

#include <box2d/b2_math.h>

#include <span>
#include <vector>

namespace engine::physics_detail {

// Drops points nearer than Box2D's tolerance to the point before them.
void WeldPoints(std::vector<b2Vec2>& points, bool closed);
// A polygon Box2D can take: 3 to 8 distinct points with a real area.
bool IsUsablePolygon(std::span<const b2Vec2> points);
bool IsConvex(std::span<const Vec2> outline);
// Ear clipping of a simple outline into triangles, three points each, counter-clockwise.
void Triangulate(std::span<const Vec2> outline, std::vector<Vec2>& triangles);

}  // namespace engine::physics_detail
