// World-space boxes around what renderers draw, and whether a camera sees them.
#pragma once

#include "engine/core/vector.h"

#include <algorithm>

namespace engine {

class Camera;
class MeshRenderer;
class SpriteRenderer;

struct Bounds2D {
    Vec2 min, max;

    float width() const { return max.x - min.x; }
    void Encapsulate(const Bounds2D& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y)};
    }
    bool Intersects(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// False when it draws nothing (no sprite, empty mesh).
bool WorldBounds(const SpriteRenderer& renderer, Bounds2D& out);
bool WorldBounds(const MeshRenderer& renderer, Bounds2D& out);
// The part of the world the camera shows.
Bounds2D ViewBounds(const Camera& camera);

}  // namespace engine
