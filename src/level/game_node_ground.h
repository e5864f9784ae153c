// One hill segment of a pattern: a cubic Bezier curve from `position` through P1, P2 to P3,
// the control points relative to `position`.
#pragma once

#include "engine/core/vector.h"

#include <string_view>

namespace engine {
class HillSegment;
}

namespace GameNode {

struct GroundNode {
    static constexpr std::string_view kTypeName = "GameNode+GroundNode";

    engine::Vec2 P1;
    engine::Vec2 P2;
    engine::Vec2 P3;
    int elementNumber = 0;
    float segmentHeight = 0;
    engine::Vec2 position;

    GroundNode() = default;
    // Reads a live hill segment: its control points, subdivision count, depth and world position.
    explicit GroundNode(const engine::HillSegment& segment);

    engine::Vec3 Position() const { return {position.x, position.y, 0}; }
    void SetPosition(engine::Vec3 p) { position = p.xy(); }

    float startX() const { return position.x; }
    float endX() const { return position.x + P3.x; }
    // The curve at u in [0, 1], relative to `position` (the curve starts at (0, 0)).
    engine::Vec2 CurvePoint(float u) const {
        const float v = 1 - u;
        return P1 * (3 * u * v * v) + P2 * (3 * u * u * v) + P3 * (u * u * u);
    }

    GroundNode Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("P1", P1);
        v("P2", P2);
        v("P3", P3);
        v("elementNumber", elementNumber);
        v("segmentHeight", segmentHeight);
        v("position", position);
    }
};

}  // namespace GameNode
