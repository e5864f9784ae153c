#include "level/pit_mesh.h"

#include "level/parallax_locations.h"

#include <algorithm>
#include <cstdint>

namespace {

using engine::Color;
using engine::Vec2;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

// Corners in order around the quad.
void Quad(engine::Mesh& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec2 v : {a, b, c, d}) {
        mesh.vertices.push_back(v);
        mesh.colors.push_back(color);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
}

}  // namespace

PitLook PitLookOf(const LocationLook& location) {
    PitLook look;
    look.wall = Shade(location.groundBody, 0.42f);
    look.side = Shade(location.groundBody, 0.26f);
    look.floor = Shade(location.bandBody, 0.7f);
    look.body = location.groundBody;
    return look;
}

void BuildPitMeshes(Vec2 nearLip, const PitLook& look, engine::Mesh& behind, engine::Mesh& inFront) {
    behind.Clear();
    inFront.Clear();
    const float left = nearLip.x;
    // The far wall rises to the lower lip: above it the view runs on over the ground beyond.
    const float low = std::min(nearLip.y, 0.0f);
    const float floor = low - look.depth;
    const float side = std::min(look.sideWidth, -left / 3);
    Quad(behind, {left, low}, {0, low}, {0, floor}, {left, floor}, look.wall);
    Quad(behind, nearLip, {left + side, nearLip.y}, {left + side, floor}, {left, floor}, look.side);
    Quad(behind, {-side, 0}, {0, 0}, {0, floor}, {-side, floor}, look.side);
    const float top = floor + look.floorThickness;
    Quad(inFront, {left, top}, {0, top}, {0, floor}, {left, floor}, look.floor);
    Quad(inFront, {left, floor}, {0, floor}, {0, floor - look.bodyDepth}, {left, floor - look.bodyDepth}, look.body);
}
