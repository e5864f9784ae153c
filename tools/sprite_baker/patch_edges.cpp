#include "patch_edges.h"

#include <algorithm>

namespace sprite_baker {

void ExtrudePatchEdges(std::uint32_t* pixels, int stride, int atlasWidth, int atlasHeight, const PixelRect& patch,
                       int border) {
    if (border <= 0 || patch.width <= 0 || patch.height <= 0) return;
    const int left = std::max(0, patch.x - border);
    const int right = std::min(atlasWidth, patch.x + patch.width + border);
    const int top = std::max(0, patch.y - border);
    const int bottom = std::min(atlasHeight, patch.y + patch.height + border);
    for (int y = top; y < bottom; ++y) {
        const int sourceY = std::clamp(y, patch.y, patch.y + patch.height - 1);
        for (int x = left; x < right; ++x) {
            const bool inside = y == sourceY && x >= patch.x && x < patch.x + patch.width;
            if (inside) {
                x = patch.x + patch.width - 1;
                continue;
            }
            const int sourceX = std::clamp(x, patch.x, patch.x + patch.width - 1);
            pixels[y * stride + x] = pixels[sourceY * stride + sourceX];
        }
    }
}

}  // namespace sprite_baker
