// One segment of a hill: a cubic Bézier curve from the object's origin through P1, P2 and P3
// (relative to the origin), drawn as a filled ground body with a surface strip along the curve
// and given a one-sided collision edge along the curve. Each segment owns its own meshes.
#pragma once

#include "engine/core/component.h"
#include "engine/terrain/hill_mesh.h"

#include <vector>

namespace engine {

class EdgeCollider2D;
class MeshRenderer;

class HillSegment : public Component {
public:
    static constexpr const char* kSurfaceName = "Surface";

    Vec2 P1{10, 0}, P2{20, 0}, P3{30, 0};
    int subdivisions = 3;
    float depth = -80.0f;
    // Off: drawn only (a decoration that follows the ground); on: the curve collides.
    bool collision = true;
    HillShape look;  // thickness, texture sizes and colours; the curve fields are ours

    // Recomputes the curve, both meshes and the collision edge from the fields above.
    void Build();

    HillShape shape() const;
    // The sampled curve in the object's space, as the collider and the meshes have it.
    const std::vector<Vec2>& curvePoints() const { return curve_; }
    // The curve's end in world space.
    Vec2 worldEnd() const;

    // Null until the first Build.
    MeshRenderer* bodyRenderer() const { return body_; }
    MeshRenderer* surfaceRenderer() const { return surface_; }
    EdgeCollider2D* edge() const { return edge_; }

private:
    std::vector<Vec2> curve_;
    MeshRenderer* body_ = nullptr;
    MeshRenderer* surface_ = nullptr;
    EdgeCollider2D* edge_ = nullptr;
};

}  // namespace engine
