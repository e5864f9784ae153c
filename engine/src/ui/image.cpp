/*
 * Turns an image component into quads in the canvas draw list. SetSprite looks up a collection and
 * stores a frame index; Populate resolves that frame at draw time, fits it to the rect and adds
 * one quad or nine slices through AddRect. With no collection it draws a plain rectangle in its
 * colour, but a collection whose sprite or texture is not to be had draws nothing.
 */
#include "engine/ui/image.h"

#include "engine/core/engine.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_collection.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(std::string_view collection, std::string_view spriteName) {
    collection_ = Engine::Get().render().spriteCollections().Find(collection);
    frame_ = collection_ ? collection_->IndexOf(spriteName) : -1;
}

void Image::SetSprite(std::string_view collection, int frame) {
    collection_ = Engine::Get().render().spriteCollections().Find(collection);
    frame_ = frame;
}

const Sprite* Image::sprite() const { return collection_ ? collection_->Get(frame_) : nullptr; }

namespace {

void AddRect(DrawList& list, TextureId texture, const Affine2& m, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Color c) {
    // Empty or inverted rects add nothing, so a slice with a zero border costs no quad.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    // The corners start at the bottom left with y upwards, and the uvs below must keep the same
    // order.
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // uvLo is the sprite's top-left in the atlas.
    const Vec2 uvs[4] = {{uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}, {uvLo.x, uvLo.y}};
    list.AddQuad(texture, m, corners, uvs, c);
}

}  // namespace

void Image::Populate(UiContext& context, const Affine2& toPixels, const Rect& rect) {
    const Color c = DrawColor(context);
    if (!collection_) {
        AddRect(context.list, 0, toPixels, rect.min(), rect.max(), {}, {}, c);
        return;
    }
    const Sprite* s = sprite();
    if (!s) return;
    const TextureId texture = collection_->Texture(context.backend, context.generation);
    if (!texture) return;
    Rect r = rect;
    // Trims the side that is too long and centres the rest. A 100x50 sprite has aspect 2; in a
    // 300x100 rect the width becomes 200 and x moves by 50.
    if (preserveAspect && s->height > 0 && r.height > 0) {
        const float aspect = static_cast<float>(s->width) / static_cast<float>(s->height);
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    if (type == ImageType::Simple) {
        AddRect(context.list, texture, toPixels, r.min(), r.max(), s->uvMin, s->uvMax, c);
        return;
    }
    // Nine slices: columns and rows in canvas units and in atlas uvs.
    const float du = (s->uvMax.x - s->uvMin.x) / static_cast<float>(std::max(1, s->width));
    const float dv = (s->uvMax.y - s->uvMin.y) / static_cast<float>(std::max(1, s->height));
    // Borders too big for the rect shrink by one common factor, so opposite ones meet instead of
    // crossing: borders of 40 and 40 at scale 1 in a width of 60 give 0.75, or 30 each. The small
    // floor avoids dividing by zero when an axis has no border.
    const float shrink = std::min({1.0f, r.width / std::max(1e-3f, (border[0] + border[2]) * borderScale),
                                   r.height / std::max(1e-3f, (border[1] + border[3]) * borderScale)});
    const float xs[4] = {r.x, r.x + border[0] * borderScale * shrink, r.x + r.width - border[2] * borderScale * shrink, r.x + r.width};
    const float ys[4] = {r.y, r.y + border[1] * borderScale * shrink, r.y + r.height - border[3] * borderScale * shrink, r.y + r.height};
    // The uvs use the unshrunk border, because shrinking changes a slice's size on the canvas and
    // not the part of the sprite it shows.
    const float us[4] = {s->uvMin.x, s->uvMin.x + border[0] * du, s->uvMax.x - border[2] * du, s->uvMax.x};
    // Atlas rows run downwards: the bottom row of the picture is at uvMax.y.
    const float vs[4] = {s->uvMax.y, s->uvMax.y - border[1] * dv, s->uvMin.y + border[3] * dv, s->uvMin.y};
    // vs falls as the row rises, so row + 1 holds the smaller v and goes in as uvLo.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddRect(context.list, texture, toPixels, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                    {us[col], vs[row + 1]}, {us[col + 1], vs[row]}, c);
}

}  // namespace engine
