/*
 * Computes axis-aligned world boxes for sprites, meshes and the camera's view, so that they can be
 * compared with each other.
 */
#include "engine/render/renderer_bounds.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// Starts from the first point, so count must be at least one; the callers return false before it
// comes to that.
Bounds2D AroundPoints(const Affine2& m, const Vec2* points, std::size_t count) {
    Bounds2D b{m.Apply(points[0]), m.Apply(points[0])};
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 p = m.Apply(points[i]);
        b.Encapsulate({p, p});
    }
    return b;
}

}  // namespace

bool WorldBounds(const SpriteRenderer& renderer, Bounds2D& out) {
    const Sprite* s = renderer.sprite();
    if (!s) return false;
    // The pivot is a fraction of the size: 0.5 on both axes with a size of 2 by 4 gives corners
    // from (-1, -2) to (1, 2).
    const Vec2 lo{-s->pivot.x * s->size.x, -s->pivot.y * s->size.y};
    const Vec2 hi = lo + s->size;
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    out = AroundPoints(WorldMatrix(renderer.gameObject()), corners, 4);
    return true;
}

bool WorldBounds(const MeshRenderer& renderer, Bounds2D& out) {
    if (renderer.mesh.vertices.empty()) return false;
    out = AroundPoints(WorldMatrix(renderer.gameObject()), renderer.mesh.vertices.data(), renderer.mesh.vertices.size());
    return true;
}

Bounds2D ViewBounds(const Camera& camera) {
    const Vec2 centre = camera.transform().position().xy();
    // orthographicSize is half the height.
    const Vec2 half{camera.halfWidth(), camera.orthographicSize};
    return {centre - half, centre + half};
}

}  // namespace engine
