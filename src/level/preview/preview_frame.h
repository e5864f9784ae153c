// Where a pattern preview looks and how big its picture is: the pattern's extent in the world,
// then a camera and an image of a fixed height whose width follows the extent, capped.
#pragma once

#include "engine/core/vector.h"
#include "engine/render/renderer_bounds.h"
#include "level/game_node_pattern.h"

struct PreviewFrame {
    engine::Vec2 center;
    // Half the view's height in world units.
    float orthographicSize = 1;
    int width = 1;
    int height = 1;

    // World units per image pixel.
    float pixelSize() const { return 2 * orthographicSize / static_cast<float>(height); }
    // Image pixel (origin top-left, y down) of a world point.
    engine::Vec2 ToPixel(engine::Vec2 world) const;
};

// The sampled ground curves and every node position, with room around them for the sprites
// standing on the ground and a band of ground body below the lowest point of the surface.
engine::Bounds2D PatternExtent(const GameNode::PatternNode& pattern);

// An image `height` pixels high showing all of `extent`; at most `maxWidth` wide, in which case
// the view grows in height to keep the whole length in the picture.
PreviewFrame FrameFor(const engine::Bounds2D& extent, int height, int maxWidth);
