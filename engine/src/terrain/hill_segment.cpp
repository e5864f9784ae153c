/*
 * Turns a segment's control points and look into a sampled curve, two meshes and an edge collider.
 * Build samples the curve once into curve_ and feeds the same points to both meshes and the
 * collider, so the drawn ground and the solid ground agree. Components and the child object are
 * looked up before they are created, so building again reuses them.
 */
#include "engine/terrain/hill_segment.h"

#include "engine/core/game_object.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

HillShape HillSegment::shape() const {
    HillShape s = look;
    s.curve = {{0, 0}, P1, P2, P3};
    s.subdivisions = subdivisions;
    s.depth = depth;
    return s;
}

Vec2 HillSegment::worldEnd() const { return transform().TransformPoint(P3); }

void HillSegment::Build() {
    const HillShape s = shape();
    SampleHillCurve(s, curve_);

    GameObject& object = gameObject();
    if (!body_) body_ = object.GetComponent<MeshRenderer>();
    if (!body_) body_ = object.AddComponent<MeshRenderer>();
    if (!surface_) {
        GameObject* child = object.FindChild(kSurfaceName);
        if (!child) child = GameObject::Create(kSurfaceName, &object);
        surface_ = child->GetComponent<MeshRenderer>();
        if (!surface_) {
            surface_ = child->AddComponent<MeshRenderer>();
            surface_->sortingOrder = body_->sortingOrder + 1;  // the strip lies over the body
        }
    }
    BuildHillMeshes(s, transform().position().xy(), curve_, body_->mesh, surface_->mesh);

    if (!edge_) edge_ = object.GetComponent<EdgeCollider2D>();
    if (!edge_ && collision) edge_ = object.AddComponent<EdgeCollider2D>();
    // A collider that already exists is refreshed and switched off when collision is off; a
    // missing one is added only when it is on.
    if (edge_) {
        edge_->SetOneSided(true);
        edge_->SetPoints(curve_);
        edge_->SetEnabled(collision);
    }
}

}  // namespace engine
