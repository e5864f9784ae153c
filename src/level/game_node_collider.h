// A 2D collision shape of a pattern record. The vertex list is held by reference so that
// copies of a collider share it, as the library's clones do.
#pragma once

#include "engine/core/vector.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
}

namespace GameNode {

// One vertex as stored in pattern files.
struct Point2D {
    static constexpr std::string_view kTypeName = "Point2D";

    float x = 0;
    float y = 0;

    Point2D() = default;
    Point2D(float x_, float y_) : x(x_), y(y_) {}
    explicit Point2D(engine::Vec2 v) : x(v.x), y(v.y) {}
    engine::Vec2 ToVec2() const { return {x, y}; }
    bool operator==(const Point2D&) const = default;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

struct Collider {
    static constexpr std::string_view kTypeName = "GameNode+Collider";
    static constexpr std::string_view kBoxShape = "BoxShape";
    static constexpr std::string_view kCircleShape = "CircleShape";
    static constexpr std::string_view kPolygonShape = "PolygonShape";
    static constexpr std::string_view kEdgeShape = "EdgeShape";

    // One of the four shape names above.
    std::optional<std::string> colliderType;
    // Box: [offset, size]; circle: [offset, (radius, 0)]; polygon and edge: the points in order. Never null.
    std::shared_ptr<std::vector<Point2D>> vertices = std::make_shared<std::vector<Point2D>>();
    bool isTrigger = false;

    Collider() = default;
    // Reads a live box, circle, polygon or edge collider; another kind leaves the shape name absent.
    explicit Collider(const engine::Collider2D& live);

    bool Is(std::string_view shape) const { return colliderType && *colliderType == shape; }

    // Field by field: the vertex list is shared with this collider.
    Collider Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("colliderType", colliderType);
        v("vertices", *vertices);
        v("isTrigger", isTrigger);
    }
};

}  // namespace GameNode
