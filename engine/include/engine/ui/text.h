// An interface text: UTF-8, a size in canvas units, aligned in its rectangle, wrapped to its width.
// Drawn white from the font and tinted by its colour, so recolouring costs nothing.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where a text was last drawn, in output pixels (origin top-left, y down).
struct TextDrawn {
    Rect pixels;   // the whole text
    Rect visible;  // the part inside the masks above it
    std::int64_t frame = -1;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    float fontSize = 32.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // Shrinks the font, down to minFontSize, until the text fits its rectangle (long translations).
    // On by default: no text spills out of its box in any language.
    bool bestFit = true;
    float minFontSize = 12.0f;
    // Empty: the default interface font.
    std::filesystem::path font;

    void Populate(UiContext& context, const Affine2& toPixels, const Rect& rect) override;
    const TextDrawn& drawn() const { return drawn_; }

private:
    void Release();
    TextureId Render(RenderBackend& backend, int pixelSize, int wrapPixels) const;
    // Renders smaller until the texture fits `box` (pixels), as bestFit asks.
    void Fit(RenderBackend& backend, int pixelSize, int wrapPixels, float pixelScale, Vec2 box);
    std::string text_;
    TextureId texture_ = 0;
    std::uint32_t generation_ = 0;
    class RenderBackend* backend_ = nullptr;
    std::string renderedText_;
    int requestedSize_ = 0;
    int renderedWrap_ = 0;
    Vec2 renderedBox_;
    TextDrawn drawn_;
};

}  // namespace engine
