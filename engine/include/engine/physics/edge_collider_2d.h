// An open chain of points in the object's space. Two-sided by default; one-sided chains are
// solid only on the left of the point order (above a chain drawn left to right) and glide
// smoothly over their inner corners, which suits ground. Queries see both sides either way.
#pragma once

#include "engine/physics/collider_2d.h"

#include <span>
#include <vector>

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::span<const Vec2> points);
    bool oneSided() const { return oneSided_; }
    void SetOneSided(bool oneSided);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool oneSided_ = false;
};

}  // namespace engine
