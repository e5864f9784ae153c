#include "level/collider_shapes.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"

namespace {

engine::Vec2 Vertex(const GameNode::Collider& collider, std::size_t i) {
    const auto& v = *collider.vertices;
    return i < v.size() ? v[i].ToVec2() : engine::Vec2{};
}

}  // namespace

ColliderShapes ColliderShapes::Of(const engine::GameObject& object) {
    ColliderShapes s;
    s.circle = object.GetComponent<engine::CircleCollider2D>();
    s.box = object.GetComponent<engine::BoxCollider2D>();
    s.edge = object.GetComponent<engine::EdgeCollider2D>();
    s.polygon = object.GetComponent<engine::PolygonCollider2D>();
    return s;
}

void ColliderShapes::AddTo(engine::GameObject& object, bool trigger) {
    engine::Collider2D* shapes[] = {
        object.AddComponent<engine::CircleCollider2D>(), object.AddComponent<engine::BoxCollider2D>(),
        object.AddComponent<engine::EdgeCollider2D>(), object.AddComponent<engine::PolygonCollider2D>()};
    for (engine::Collider2D* c : shapes) {
        c->SetTrigger(trigger);
        c->SetEnabled(false);
    }
}

void ColliderShapes::DisableAll() {
    engine::Collider2D* shapes[] = {circle, box, edge, polygon};
    for (engine::Collider2D* c : shapes)
        if (c) c->SetEnabled(false);
}

bool ColliderShapes::Apply(const GameNode::Collider& collider, std::optional<bool> trigger,
                           std::vector<engine::Vec2>& scratch) {
    engine::Collider2D* chosen = nullptr;
    if (collider.Is(GameNode::Collider::kBoxShape) && box) {
        box->SetOffset(Vertex(collider, 0));
        box->SetSize(Vertex(collider, 1));
        chosen = box;
    } else if (collider.Is(GameNode::Collider::kCircleShape) && circle) {
        circle->SetOffset(Vertex(collider, 0));
        circle->SetRadius(Vertex(collider, 1).x);
        chosen = circle;
    } else if ((collider.Is(GameNode::Collider::kPolygonShape) && polygon) ||
               (collider.Is(GameNode::Collider::kEdgeShape) && edge)) {
        scratch.clear();
        for (const GameNode::Point2D& p : *collider.vertices) scratch.push_back(p.ToVec2());
        if (collider.Is(GameNode::Collider::kPolygonShape)) {
            polygon->SetPoints(scratch);
            chosen = polygon;
        } else {
            edge->SetPoints(scratch);
            chosen = edge;
        }
    }
    if (!chosen) return false;
    if (trigger) chosen->SetTrigger(*trigger);
    chosen->SetEnabled(true);
    return true;
}
