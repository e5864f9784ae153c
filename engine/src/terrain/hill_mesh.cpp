#include "engine/terrain/hill_mesh.h"

#include <algorithm>

namespace engine {

int HillPieceCount(int subdivisions) { return 1 << std::clamp(subdivisions, 0, 8); }

void SampleHillCurve(const HillShape& shape, std::vector<Vec2>& points) {
    const int pieces = HillPieceCount(shape.subdivisions);
    points.clear();
    for (int i = 0; i <= pieces; ++i) points.push_back(shape.curve.At(static_cast<float>(i) / static_cast<float>(pieces)));
    // Exact ends, so that neighbouring segments meet without a seam.
    points.front() = shape.curve.p0;
    points.back() = shape.curve.p3;
}

namespace {

// Pointing away from the ground's surface on the solid side (down for a curve drawn left to right).
Vec2 InwardNormal(const std::vector<Vec2>& curve, std::size_t i) {
    const Vec2 before = curve[i == 0 ? 0 : i - 1];
    const Vec2 after = curve[std::min(i + 1, curve.size() - 1)];
    const Vec2 t = (after - before).Normalized();
    return {t.y, -t.x};
}

}  // namespace

void BuildHillMeshes(const HillShape& shape, Vec2 worldOrigin, const std::vector<Vec2>& curve, Mesh& body, Mesh& surface) {
    body.Clear();
    surface.Clear();
    if (curve.size() < 2) return;
    const float bodyTexture = shape.bodyTextureSize > 0 ? shape.bodyTextureSize : 1.0f;
    const float surfaceTexture = shape.surfaceTextureLength > 0 ? shape.surfaceTextureLength : 1.0f;
    float along = 0;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Vec2 top = curve[i];
        const Vec2 bottom{top.x, top.y + shape.depth};
        for (Vec2 v : {top, bottom}) {
            body.vertices.push_back(v);
            body.uvs.push_back((worldOrigin + v) / bodyTexture);
            body.colors.push_back(shape.bodyColor);
        }
        if (i > 0) along += Vec2::Distance(curve[i - 1], top);
        const Vec2 inner = top + InwardNormal(curve, i) * shape.surfaceThickness;
        surface.vertices.push_back(top);
        surface.vertices.push_back(inner);
        surface.uvs.push_back({along / surfaceTexture, 1.0f});
        surface.uvs.push_back({along / surfaceTexture, 0.0f});
        surface.colors.push_back(shape.surfaceColor);
        surface.colors.push_back(shape.surfaceColor);
    }
    // Two counter-clockwise triangles per piece in both meshes: top i, lower i, top i+1 and
    // top i+1, lower i, lower i+1.
    for (std::uint32_t i = 0; i + 1 < curve.size(); ++i) {
        const std::uint32_t t0 = 2 * i, b0 = 2 * i + 1, t1 = 2 * i + 2, b1 = 2 * i + 3;
        for (Mesh* mesh : {&body, &surface}) mesh->indices.insert(mesh->indices.end(), {t0, b0, t1, t1, b0, b1});
    }
}

}  // namespace engine
