/*
 * Draws the focus mark around a rectangle as three rings: a band with a thin edge on its inner and
 * outer side. Sizes are in the rectangle's own units and go through its matrix, so the mark scales
 * and turns with the object.
 */
#include "engine/ui/focus_mark.h"

namespace engine {
namespace {

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The ring between `outer` and `inner` as four flat quads.
void AddRing(DrawList& list, const Affine2& m, const Rect& outer, const Rect& inner, Color c) {
    const Vec2 uvs[4] = {};
    auto quad = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        list.AddQuad(0, m, corners, uvs, c);
    };
    const float ox1 = outer.x + outer.width, oy1 = outer.y + outer.height;
    const float ix1 = inner.x + inner.width, iy1 = inner.y + inner.height;
    quad(outer.x, outer.y, ox1, inner.y);  // bottom
    quad(outer.x, iy1, ox1, oy1);          // top
    quad(outer.x, inner.y, inner.x, iy1);  // left
    quad(ix1, inner.y, ox1, iy1);          // right
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

void DrawFocusMark(UiContext& context, const Affine2& toPixels, const Rect& rect, const FocusMarkStyle& style) {
    const Rect bandIn = Grown(rect, style.margin);
    const Rect bandOut = Grown(bandIn, style.bandWidth);
    const Color edge = Faded(style.edge, context.alpha);
    // With a margin of 4, a band of 6 and an edge of 1, the inner edge covers 3 to 4 outside the
    // rectangle, the band 4 to 10 and the outer edge 10 to 11.
    AddRing(context.list, toPixels, bandIn, Grown(bandIn, -style.edgeWidth), edge);
    AddRing(context.list, toPixels, bandOut, bandIn, Faded(style.band, context.alpha));
    AddRing(context.list, toPixels, Grown(bandOut, style.edgeWidth), bandOut, edge);
}

}  // namespace engine
