// A textured quad in output pixels seen as a blit: a texture rectangle scaled to a size,
// mirrored, then turned about its centre. Rectangle blits are far cheaper than triangles
// on a software renderer.
#pragma once

#include "engine/core/vector.h"
#include "engine/render/draw_list.h"

namespace engine {

struct QuadBlit {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the texture rectangle in uv, u0 < u1, v0 < v1 (v0 the top)
    float width = 0, height = 0;           // output pixels along the image's own axes
    Vec2 centre;                           // output pixels
    float degrees = 0;                     // clockwise on screen, in (-90, 90]; 0 when upright
    bool flipX = false, flipY = false;     // mirroring of the image, applied before the turn
};

// `quad` in the order the draw list lays quads down (corners 0-1-2-3 around). False when it is
// not a rectangle carrying its texture straight along its sides (sheared, uvs turned, degenerate).
bool FitQuadBlit(const Vertex quad[4], QuadBlit& out);

}  // namespace engine
