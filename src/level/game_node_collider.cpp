#include "level/game_node_collider.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"

namespace GameNode {

namespace {

void AddPoints(std::vector<Point2D>& out, const std::vector<engine::Vec2>& points) {
    for (engine::Vec2 p : points) out.emplace_back(p);
}

}  // namespace

Collider::Collider(const engine::Collider2D& live) : isTrigger(live.isTrigger()) {
    std::vector<Point2D>& points = *vertices;
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&live)) {
        colliderType = std::string(kBoxShape);
        points = {Point2D(box->offset()), Point2D(box->size())};
    } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&live)) {
        colliderType = std::string(kCircleShape);
        points = {Point2D(circle->offset()), Point2D(circle->radius(), 0)};
    } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&live)) {
        colliderType = std::string(kPolygonShape);
        AddPoints(points, polygon->points());
    } else if (const auto* edge = dynamic_cast<const engine::EdgeCollider2D*>(&live)) {
        colliderType = std::string(kEdgeShape);
        AddPoints(points, edge->points());
    }
}

}  // namespace GameNode
