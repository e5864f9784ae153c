#include "level/preview/preview_frame.h"

#include "engine/terrain/cubic_bezier.h"

#include <algorithm>
#include <cmath>

namespace {

// Room left and right of the ground, above the highest thing placed and below the surface.
constexpr float kSideMargin = 4;
constexpr float kTopMargin = 6;
constexpr float kGroundBand = 8;
constexpr int kCurveSamples = 32;

}  // namespace

engine::Vec2 PreviewFrame::ToPixel(engine::Vec2 world) const {
    const float unit = 1 / pixelSize();
    return {(world.x - center.x) * unit + static_cast<float>(width) / 2,
            static_cast<float>(height) / 2 - (world.y - center.y) * unit};
}

engine::Bounds2D PatternExtent(const GameNode::PatternNode& pattern) {
    engine::Bounds2D ground{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    auto take = [](engine::Bounds2D& b, engine::Vec2 p) { b.Encapsulate({p, p}); };
    for (const GameNode::GroundNode& g : pattern.grounds) {
        const engine::CubicBezier curve{g.position, g.position + g.P1, g.position + g.P2, g.position + g.P3};
        for (int i = 0; i <= kCurveSamples; ++i) take(ground, curve.At(static_cast<float>(i) / kCurveSamples));
    }
    if (pattern.grounds.empty()) ground = {{0, 0}, {0, 0}};
    engine::Bounds2D all = ground;
    auto takeAll = [&](const auto& nodes) {
        for (const auto& n : nodes) take(all, n.position);
    };
    takeAll(pattern.decors);
    takeAll(pattern.objects);
    takeAll(pattern.collectibles);
    takeAll(pattern.enemies);
    takeAll(pattern.triggers);
    takeAll(pattern.extraObjects);
    return {{all.min.x - kSideMargin, std::min(all.min.y, ground.min.y - kGroundBand)},
            {all.max.x + kSideMargin, all.max.y + kTopMargin}};
}

PreviewFrame FrameFor(const engine::Bounds2D& extent, int height, int maxWidth) {
    const float worldWidth = std::max(extent.width(), 1.0f);
    const float worldHeight = std::max(extent.max.y - extent.min.y, 1.0f);
    PreviewFrame frame;
    frame.height = std::max(height, 1);
    float unitsPerPixel = worldHeight / static_cast<float>(frame.height);
    frame.width = static_cast<int>(std::ceil(worldWidth / unitsPerPixel));
    if (frame.width > maxWidth) {
        frame.width = std::max(maxWidth, 1);
        unitsPerPixel = worldWidth / static_cast<float>(frame.width);
    }
    frame.orthographicSize = unitsPerPixel * static_cast<float>(frame.height) / 2;
    frame.center = (extent.min + extent.max) * 0.5f;
    return frame;
}
