// The four collider shapes.
#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/shape_helpers.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_detail;

void BoxCollider2D::SetSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    Rebuild();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    // Absolute half extents let a negative size describe the same box.
    const float hx = std::abs(size_.x) * 0.5f, hy = std::abs(size_.y) * 0.5f;
    std::vector<b2Vec2>& corners = sink.ScratchPoints();
    corners.insert(corners.end(), {sink.ToBody({-hx, -hy}), sink.ToBody({hx, -hy}), sink.ToBody({hx, hy}), sink.ToBody({-hx, hy})});
    WeldPoints(corners, true);
    // The test sees the corners after scaling, so a box flattened by its transform is judged as
    // well.
    if (!IsUsablePolygon(corners)) {
        Log::Warning("Box collider on \"{}\" is too small to collide", gameObject().name());
        return;
    }
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int32>(corners.size()));
    sink.Add(shape);
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    Rebuild();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const {
    b2CircleShape shape;
    shape.m_p = sink.ToBody({0, 0});
    // The floor keeps the circle's radius positive even when the radius or scale is zero. A radius
    // of -0.5 at scale (2, 3) gives 1.5.
    shape.m_radius = std::max(sink.Scale(std::abs(radius_)), 0.001f);
    sink.Add(shape);
}

void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
    // The points are copied, so the caller's span need not outlive the call.
    points_.assign(points.begin(), points.end());
    Rebuild();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    std::vector<b2Vec2>& body = sink.ScratchPoints();
    // Refills the one scratch buffer, so body holds just the latest outline. The triangles lie in
    // a second buffer, because their points are read while this one is overwritten.
    auto toBody = [&](std::span<const Vec2> local) {
        body.clear();
        for (Vec2 p : local) body.push_back(sink.ToBody(p));
        WeldPoints(body, true);
    };
    // A Box2D polygon is convex and has at most b2_maxPolygonVertices corners, so a small convex
    // outline becomes one fixture. Other outlines, and a convex one that fails the test in body
    // space, go on to be split into triangles.
    if (points_.size() <= b2_maxPolygonVertices && IsConvex(points_)) {
        toBody(points_);
        if (IsUsablePolygon(body)) {
            b2PolygonShape shape;
            shape.Set(body.data(), static_cast<int32>(body.size()));
            sink.Add(shape);
            return;
        }
    }
    std::vector<Vec2>& triangles = sink.ScratchTriangles();
    Triangulate(points_, triangles);
    int added = 0;
    // Three points in a row make a triangle, so six points give up to two fixtures.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        toBody(std::span<const Vec2>(triangles).subspan(i, 3));
        if (!IsUsablePolygon(body)) continue;
        b2PolygonShape shape;
        shape.Set(body.data(), 3);
        sink.Add(shape);
        ++added;
    }
    // Single unusable triangles are passed over silently; the warning comes only when no fixture
    // was made.
    if (added == 0) Log::Warning("Polygon collider on \"{}\" has no area to collide with", gameObject().name());
}

void EdgeCollider2D::SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    Rebuild();
}

void EdgeCollider2D::SetOneSided(bool oneSided) {
    if (oneSided_ == oneSided) return;
    oneSided_ = oneSided;
    Rebuild();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    std::vector<b2Vec2>& body = sink.ScratchPoints();
    for (Vec2 p : points_) body.push_back(sink.ToBody(p));
    WeldPoints(body, false);
    if (body.size() < 2) {
        Log::Warning("Edge collider on \"{}\" needs two distinct points", gameObject().name());
        return;
    }
    if (oneSided_) {
        // Box2D chains are solid on the right of their order; ours on the left.
        std::reverse(body.begin(), body.end());
        // A chain needs a neighbour point beyond each end, which Box2D uses for smooth collision
        // there. Both ends are continued in a straight line: for reversed points (1, 0), (0, 0),
        // before is (2, 0) and after is (-1, 0).
        const b2Vec2 before = body.front() + (body.front() - body[1]);
        const b2Vec2 after = body.back() + (body.back() - body[body.size() - 2]);
        b2ChainShape shape;
        shape.CreateChain(body.data(), static_cast<int32>(body.size()), before, after);
        sink.Add(shape);
        return;
    }
    // Each segment becomes a fixture of its own, so four points give three, where the chain above
    // is a single fixture. Another collider can therefore touch this one through several contacts
    // at once.
    for (std::size_t i = 0; i + 1 < body.size(); ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(body[i], body[i + 1]);
        sink.Add(shape);
    }
}

}  // namespace engine
