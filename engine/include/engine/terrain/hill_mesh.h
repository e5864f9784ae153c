// The geometry of one hill segment as plain data: the sampled curve, the filled ground body
// below it and the surface strip along it. All points are in the segment's own space.
#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/cubic_bezier.h"

#include <vector>

namespace engine {

struct HillShape {
    CubicBezier curve;            // p0 is the segment's origin, (0, 0)
    int subdivisions = 3;         // each level halves every piece: 3 makes 8 pieces
    float depth = -80.0f;         // the ground body reaches this far below every curve point
    float surfaceThickness = 1.0f;
    float bodyTextureSize = 10.0f;     // metres per repeat of the body's texture, in world space
    float surfaceTextureLength = 4.0f; // metres of curve per repeat of the surface texture
    Color bodyColor{0.55f, 0.38f, 0.22f, 1.0f};
    Color surfaceColor{0.42f, 0.62f, 0.25f, 1.0f};
};

// The number of curve pieces a subdivision level makes (levels are held to 0..8).
int HillPieceCount(int subdivisions);

// Samples the curve at the piece ends: HillPieceCount + 1 points, first (0, 0), last p3.
void SampleHillCurve(const HillShape& shape, std::vector<Vec2>& points);

// `worldOrigin` anchors the body's texture in the world, so neighbours' textures line up.
void BuildHillMeshes(const HillShape& shape, Vec2 worldOrigin, const std::vector<Vec2>& curve, Mesh& body, Mesh& surface);

}  // namespace engine
