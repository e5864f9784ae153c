/*
 * Draws a string by having the backend render it into a texture at output size and adding that as
 * one quad. Populate keeps the texture between frames and renders again only when something it
 * depends on has changed; with best fit, Fit then shrinks the font until the text fits its box.
 * Alignment places the quad, and the drawn bounds and frame are recorded for the layout check.
 */
#include "engine/ui/text.h"

#include "engine/core/engine.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include <cmath>

namespace engine {

Text::~Text() { Release(); }

void Text::Release() {
    // Only the backend that made the texture may free it, and only while it lives.
    if (texture_ && backend_ == Engine::Get().render().backend() && generation_ == Engine::Get().render().generation())
        backend_->DestroyTexture(texture_);
    // The id is forgotten even when it could not be freed here, since it means nothing to a later
    // backend.
    texture_ = 0;
}

void Text::SetText(std::string_view text) {
    // Nothing is rendered here; Populate notices the difference from renderedText_ at the next
    // draw.
    if (text != text_) text_ = std::string(text);
}

TextureId Text::Render(RenderBackend& backend, int pixelSize, int wrapPixels) const {
    return backend.RenderText(text_, font.empty() ? Engine::Get().render().fonts().Default() : font, pixelSize, wrapPixels);
}

void Text::Fit(RenderBackend& backend, int pixelSize, int wrapPixels, float pixelScale, Vec2 box) {
    const int smallest = std::max(1, static_cast<int>(std::lround(minFontSize * pixelScale)));
    int size = pixelSize;
    // A wrapped text grows in lines as it shrinks in width: a few steps settle it.
    for (int step = 0; step < 8 && texture_ && size > smallest; ++step) {
        const TextureSize rendered = backend.SizeOf(texture_);
        // A wrapped texture is as wide as its wrap, which rounding may put half a pixel past the box.
        const float width = wrapPixels > 0 ? std::max(box.x, static_cast<float>(wrapPixels)) : box.x;
        const float overWidth = width > 0 ? rendered.width / width : 0.0f;
        const float overHeight = box.y > 0 ? rendered.height / box.y : 0.0f;
        // The worse side decides, and a box side of zero sets no limit. The loop ends once both
        // fit, at the smallest size, or after eight steps.
        const float over = std::max(overWidth, overHeight);
        if (over <= 1.0f) return;
        // Too many wrapped lines: a smaller font also takes fewer of them, so the height falls
        // with the square of the size, and shrinking by the whole excess would end on one tiny line.
        const float shrink = wrapPixels > 0 && overHeight >= overWidth ? std::sqrt(over) : over;
        // Taking at least one off guarantees progress when the division rounds back to the same
        // size. A wrapped text at size 40 that is 1.44 times too high is divided by 1.2 and goes
        // to 33.
        size = std::max(smallest, std::min(size - 1, static_cast<int>(static_cast<float>(size) / shrink)));
        // The old texture must go before its id is overwritten, or nothing could free it any more.
        Release();
        texture_ = Render(backend, size, wrapPixels);
    }
}

void Text::Populate(UiContext& context, const Affine2& toPixels, const Rect& rect) {
    if (text_.empty()) return;
    // The length of (a, b) is the scale without any rotation. Rendering at font size times this
    // scale matches the texture's pixels to the output's.
    const float pixelScale = std::sqrt(toPixels.a * toPixels.a + toPixels.b * toPixels.b);
    if (pixelScale <= 0) return;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    const int wrapPixels = wrap ? std::max(1, static_cast<int>(std::lround(rect.width * pixelScale))) : 0;
    if (generation_ != context.generation || &context.backend != backend_) {
        // The id belongs to another backend or generation, so it is dropped and not freed. This
        // has to happen before the new owner is stored, or Release would take the id for one of
        // the current backend's.
        texture_ = 0;
        generation_ = context.generation;
        backend_ = &context.backend;
        renderedText_.clear();
    }
    const Vec2 box{rect.width * pixelScale, rect.height * pixelScale};
    // Only best fit depends on the whole box, and half a pixel of tolerance keeps tiny shifts from
    // rendering again.
    const bool boxChanged = bestFit && (std::abs(box.x - renderedBox_.x) > 0.5f || std::abs(box.y - renderedBox_.y) > 0.5f);
    if (!texture_ || renderedText_ != text_ || requestedSize_ != pixelSize || renderedWrap_ != wrapPixels || boxChanged) {
        Release();
        texture_ = Render(context.backend, pixelSize, wrapPixels);
        if (bestFit) Fit(context.backend, pixelSize, wrapPixels, pixelScale, box);
        renderedText_ = text_;
        // This keeps the size asked for and not the fitted one; otherwise a shrunk text would
        // differ at each draw and be rendered every frame.
        requestedSize_ = pixelSize;
        renderedWrap_ = wrapPixels;
        renderedBox_ = box;
    }
    if (!texture_) return;
    const TextureSize size = context.backend.SizeOf(texture_);
    // Back from pixels to canvas units, because toPixels scales the quad again.
    const float w = static_cast<float>(size.width) / pixelScale, h = static_cast<float>(size.height) / pixelScale;
    // Alignment values run row by row from the top left: 5 gives column 2 and row 1, the middle
    // right.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float x = column == 0 ? rect.x : (column == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w);
    const float y = row == 0 ? rect.y + rect.height - h : (row == 1 ? rect.y + (rect.height - h) * 0.5f : rect.y);
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // v is 1 at the bottom corners because the texture's rows run downwards.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    context.list.AddQuad(texture_, toPixels, corners, uvs, DrawColor(context));
    drawn_.pixels = BoundsOf(toPixels, {x, y, w, h});
    drawn_.visible = drawn_.pixels;
    if (const ClipRect& clip = context.list.clip(); clip.enabled) {
        const float x0 = std::max(drawn_.pixels.x, static_cast<float>(clip.x));
        const float y0 = std::max(drawn_.pixels.y, static_cast<float>(clip.y));
        const float x1 = std::min(drawn_.pixels.x + drawn_.pixels.width, static_cast<float>(clip.x + clip.width));
        const float y1 = std::min(drawn_.pixels.y + drawn_.pixels.height, static_cast<float>(clip.y + clip.height));
        // A text wholly outside the clip gets a zero width or height here, never a negative one.
        drawn_.visible = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Stamped only once a quad was added, so an empty or unrendered text does not pass as drawn.
    drawn_.frame = Engine::Get().time().frameCount;
}

}  // namespace engine
