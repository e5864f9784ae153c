/*
 * Prepares 2D outlines for Box2D shapes. Near-duplicate points can be welded away, a point set
 * checked against Box2D's limits, and an outline tested for convexity or cut into triangles by ear
 * clipping. The functions share no state and work just on what they are given; the triangulation
 * leans on the signed-area helpers, which fix its winding as counter-clockwise with y up.
 */
#include "engine/physics/shape_helpers.h"

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// Twice the signed area of o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

// Compacts in place, comparing each point with the last one kept. A closed outline also loses its
// last point when that meets the first.
void WeldPoints(std::vector<b2Vec2>& points, bool closed) {
    const float tolerance = b2_linearSlop * b2_linearSlop;
    std::size_t out = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (out == 0 || b2DistanceSquared(points[i], points[out - 1]) > tolerance) points[out++] = points[i];
    points.resize(out);
    if (closed && points.size() > 1 && b2DistanceSquared(points.front(), points.back()) <= tolerance) points.pop_back();
}

bool IsUsablePolygon(std::span<const b2Vec2> points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
    return std::abs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

bool IsConvex(std::span<const Vec2> outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float c = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
        // Nearly straight corners have no reliable sign, so they cannot break convexity.
        if (std::abs(c) < 1e-9f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

void Triangulate(std::span<const Vec2> outline, std::vector<Vec2>& triangles) {
    triangles.clear();
    std::vector<Vec2> ring(outline.begin(), outline.end());
    if (ring.size() < 3) return;
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    // Bounds the search at n squared steps (25 for five points), since a self-crossing outline may
    // have no ear left to cut.
    std::size_t guard = ring.size() * ring.size();
    std::size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const std::size_t n = ring.size();
        const Vec2 a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        bool ear = Cross(a, b, c) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const Vec2 p = ring[k];
            // Compared by value, so a repeated copy of a corner does not block the ear.
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (ring.size() == 3) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
}

}  // namespace engine::physics_detail
