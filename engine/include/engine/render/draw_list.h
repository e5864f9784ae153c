// One frame's geometry in output pixels (origin top-left, y down), in draw order,
// batched by texture so that a backend issues few calls.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/render/affine.h"

#include <cstdint>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;  // 0: no texture (flat colour)

// Laid out like SDL_Vertex so the backend hands the buffer over without copying.
struct Vertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
    bool operator==(const Vertex&) const = default;
};

// A scissor in output pixels; batches with different clips never merge.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool enabled = false;
    bool operator==(const ClipRect&) const = default;
};

struct DrawBatch {
    TextureId texture = 0;
    ClipRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Made by AddQuad alone: four vertices and six indices per quad, in order.
    bool quads = false;
    bool operator==(const DrawBatch&) const = default;
};

struct ColorBytes {
    std::uint8_t r, g, b, a;
};
ColorBytes ToBytes(Color c);

class DrawList {
public:
    void Clear();

    // Corners in order bottom-left, bottom-right, top-right, top-left of the source space;
    // `toPixels` maps them to output pixels.
    void AddQuad(TextureId texture, const Affine2& toPixels, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    // Triangles: positions and uvs per vertex, per-vertex colours optional (null: `tint`).
    void AddTriangles(TextureId texture, const Affine2& toPixels, const Vec2* positions, const Vec2* uvs,
                      const Color* colors, std::size_t vertexCount, const std::uint32_t* indices,
                      std::size_t indexCount, Color tint);

    // Applies to what is added from now on.
    void SetClip(const ClipRect& clip) { clip_ = clip; }
    const ClipRect& clip() const { return clip_; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    // The same geometry, colours, textures and clips in the same order: the same picture.
    bool operator==(const DrawList& other) const {
        return vertices_ == other.vertices_ && indices_ == other.indices_ && batches_ == other.batches_;
    }

private:
    void Extend(TextureId texture, std::size_t indexCount, bool quads);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
    ClipRect clip_;
};

}  // namespace engine
