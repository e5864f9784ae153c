// Spreads a patch's outermost pixels into the padding around it, so a GPU sampling half a texel past
// the sprite's edge (linear filtering) blends with the sprite's own colours instead of transparency.
#pragma once

#include <cstdint>

namespace sprite_baker {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// pixels: rows of `stride` pixels, `atlasWidth` x `atlasHeight` of them in use. Copies the edge rows and
// columns of `patch` up to `border` pixels out on every side (corners take the corner pixel), never past
// the atlas.
void ExtrudePatchEdges(std::uint32_t* pixels, int stride, int atlasWidth, int atlasHeight, const PixelRect& patch,
                       int border);

}  // namespace sprite_baker
