// A closed polygon in the object's space. Any simple outline works: one that is concave or has
// more corners than a Box2D polygon holds is cut into triangles.
#pragma once

#include "engine/physics/collider_2d.h"

#include <span>
#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::span<const Vec2> points);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
