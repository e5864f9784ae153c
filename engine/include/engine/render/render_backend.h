// Where a frame's geometry goes: a window's renderer or an offscreen surface.
#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_list.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

struct TextureSize {
    int width = 0, height = 0;
};

// Pixels of an image, 8-bit RGBA rows from the top.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Color At(int x, int y) const;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // 0 on failure (with one log line).
    virtual TextureId LoadTexture(const std::filesystem::path& png) = 0;
    // White text on transparent, for tinting by vertex colour; wraps at `wrapWidth` pixels if > 0.
    virtual TextureId RenderText(std::string_view utf8, const std::filesystem::path& font, int pixelSize,
                                 int wrapWidth) = 0;
    virtual TextureSize SizeOf(TextureId texture) const = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void Clear(Color color) = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void Present() = 0;

    // The last drawn frame.
    virtual PixelImage ReadPixels() = 0;
};

}  // namespace engine
