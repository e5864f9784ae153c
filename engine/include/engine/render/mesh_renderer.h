// Draws a triangle mesh in the object's space: vertices, indices, per-vertex colours and uvs,
// with an optional texture (a sprite collection's atlas or a PNG asset).
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/render/color_target.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Mesh {
    std::vector<Vec2> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    std::vector<Color> colors;           // empty, or one per vertex
    std::vector<Vec2> uvs;               // empty, or one per vertex
    void Clear() {
        vertices.clear();
        indices.clear();
        colors.clear();
        uvs.clear();
    }
};

class MeshRenderer : public Renderer, public ColorTarget {
public:
    Mesh mesh;

    // A PNG under the asset roots, tiled by the mesh's uvs; empty: flat colours.
    void SetTexture(std::filesystem::path png) {
        texturePath_ = std::move(png);
        textureGeneration_ = 0;
    }

    Color color() const override { return tint_; }
    void SetColor(Color c) override { tint_ = c; }

    void Emit(RenderContext& context) override;

private:
    Color tint_ = Color::White();
    std::filesystem::path texturePath_;
    TextureId texture_ = 0;
    std::uint32_t textureGeneration_ = 0;
};

}  // namespace engine
