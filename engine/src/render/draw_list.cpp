/*
 * Gathers quads and triangles into one vertex array and one index array, with positions already
 * turned into pixels. Batches are consecutive runs of indices that share texture, clip and kind.
 * Only the last batch can grow, so shapes stay in the order they were added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.5 gives 255.
ColorBytes ToBytes(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Resets the clip as well, so a clip has to be set again after clearing.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_ = {};
}

void DrawList::Extend(TextureId texture, std::size_t indexCount, bool quads) {
    // Called before the new indices are appended.
    if (batches_.empty() || batches_.back().texture != texture || !(batches_.back().clip == clip_) ||
        batches_.back().quads != quads)
        batches_.push_back({texture, clip_, static_cast<std::uint32_t>(indices_.size()), 0, quads});
    batches_.back().indexCount += static_cast<std::uint32_t>(indexCount);
}

void DrawList::AddQuad(TextureId texture, const Affine2& toPixels, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    const ColorBytes cb = ToBytes(color);
    // Tested after rounding, so an alpha of 0.001 is skipped too.
    if (cb.a == 0) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels.Apply(corners[i]);
        vertices_.push_back({p.x, p.y, cb.r, cb.g, cb.b, cb.a, uvs[i].x, uvs[i].y});
    }
    Extend(texture, 6, true);
    // Both triangles share the diagonal from 0 to 2, so the corners must be given in order around
    // the quad.
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i : quad) indices_.push_back(base + i);
}

void DrawList::AddTriangles(TextureId texture, const Affine2& toPixels, const Vec2* positions, const Vec2* uvs,
                            const Color* colors, std::size_t vertexCount, const std::uint32_t* indices,
                            std::size_t indexCount, Color tint) {
    if (vertexCount == 0 || indexCount < 3) return;
    const int base = static_cast<int>(vertices_.size());
    const ColorBytes tb = ToBytes(tint);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vec2 p = toPixels.Apply(positions[i]);
        ColorBytes cb = tb;
        if (colors) {
            const Color c = colors[i];
            cb = ToBytes({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        const Vec2 uv = uvs ? uvs[i] : Vec2{};
        vertices_.push_back({p.x, p.y, cb.r, cb.g, cb.b, cb.a, uv.x, uv.y});
    }
    // Leftover indices that make no whole triangle are ignored: 8 become 6.
    const std::size_t usable = indexCount - indexCount % 3;
    // Counted ahead so that the batch's index count equals what the loop below appends, and no
    // empty batch is made.
    std::size_t valid = 0;
    for (std::size_t i = 0; i < usable; i += 3)
        if (indices[i] < vertexCount && indices[i + 1] < vertexCount && indices[i + 2] < vertexCount) valid += 3;
    if (valid == 0) return;
    Extend(texture, valid, false);
    for (std::size_t i = 0; i < usable; i += 3) {
        // A bad index would read outside the buffer in the backend; its triangle is dropped.
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
        // Mesh indices start at 0; adding base points them at this mesh's vertices in the shared
        // array.
        for (std::size_t k = 0; k < 3; ++k) indices_.push_back(base + static_cast<int>(indices[i + k]));
    }
}

}  // namespace engine
