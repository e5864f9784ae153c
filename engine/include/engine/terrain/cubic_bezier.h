// A cubic Bézier curve from p0 through the control points p1 and p2 to p3.
#pragma once

#include "engine/core/vector.h"

namespace engine {

struct CubicBezier {
    Vec2 p0, p1, p2, p3;

    constexpr Vec2 At(float t) const {
        const float u = 1.0f - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    // The curve's direction at t (not normalised).
    constexpr Vec2 Tangent(float t) const {
        const float u = 1.0f - t;
        return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    }
};

}  // namespace engine
