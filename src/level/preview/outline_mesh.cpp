#include "level/preview/outline_mesh.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kCircleSides = 32;

engine::Vec2 Vertex(const GameNode::Collider& collider, std::size_t i) {
    return i < collider.vertices->size() ? (*collider.vertices)[i].ToVec2() : engine::Vec2{};
}

}  // namespace

void AppendPolyline(engine::Mesh& mesh, std::span<const engine::Vec2> points, bool closed, float width,
                    engine::Color color) {
    const std::size_t count = points.size();
    if (count < 2) return;
    const std::size_t segments = closed ? count : count - 1;
    const float half = width / 2;
    for (std::size_t i = 0; i < segments; ++i) {
        const engine::Vec2 a = points[i];
        const engine::Vec2 b = points[(i + 1) % count];
        const engine::Vec2 d = b - a;
        const float length = std::hypot(d.x, d.y);
        if (length <= 0) continue;
        // Each piece runs half a width past its ends, so corners close without joints.
        const engine::Vec2 along = d * (half / length);
        const engine::Vec2 across{-along.y, along.x};
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (engine::Vec2 v : {a - along - across, b + along - across, b + along + across, a - along + across}) {
            mesh.vertices.push_back(v);
            mesh.colors.push_back(color);
        }
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + k);
    }
}

bool ColliderOutline(const GameNode::Collider& collider, engine::Vec2 origin, float rotation,
                     std::vector<engine::Vec2>& points, bool& closed) {
    points.clear();
    closed = true;
    if (collider.Is(GameNode::Collider::kBoxShape)) {
        const engine::Vec2 c = Vertex(collider, 0);
        const engine::Vec2 h = Vertex(collider, 1) * 0.5f;
        points = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    } else if (collider.Is(GameNode::Collider::kCircleShape)) {
        const engine::Vec2 c = Vertex(collider, 0);
        const float r = Vertex(collider, 1).x;
        for (int i = 0; i < kCircleSides; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSides;
            points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
    } else if (collider.Is(GameNode::Collider::kPolygonShape) || collider.Is(GameNode::Collider::kEdgeShape)) {
        for (const GameNode::Point2D& p : *collider.vertices) points.push_back(p.ToVec2());
        closed = collider.Is(GameNode::Collider::kPolygonShape);
    }
    if (points.empty()) return false;
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(radians), sn = std::sin(radians);
    for (engine::Vec2& p : points) p = origin + engine::Vec2{p.x * cs - p.y * sn, p.x * sn + p.y * cs};
    return true;
}
