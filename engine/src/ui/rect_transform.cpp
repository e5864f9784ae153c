/*
 * Works out where a UI rect lies from its anchors, pivot, size delta and the transform's local
 * position, which doubles as the anchored position. RectIn gives the rect in its own space,
 * LocalToParent places that space in the parent's, and LocalToPixels chains these steps up to the
 * canvas, whose matrix leads to output pixels.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3 old = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // The anchors span the parent, so the insets are taken off its size and the centre moves by
    // half their difference. In a parent 200 wide, left 30 and right 10 give width 160 and offset
    // 10: the rect runs from 30 to 190.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

Rect RectTransform::RectIn(Vec2 parentSize) const {
    const float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    // The pivot sits at the origin of local space, so the rotation and scale in LocalToParent act
    // about it.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Affine2 RectTransform::LocalToParent(const Rect& parentRect) const {
    const Vec2 size = parentRect.size();
    const Vec2 aMin{parentRect.x + size.x * anchorMin.x, parentRect.y + size.y * anchorMin.y};
    const Vec2 aMax{parentRect.x + size.x * anchorMax.x, parentRect.y + size.y * anchorMax.y};
    // The anchored position is measured from this point, which lies between the anchors at the
    // pivot's fraction.
    const Vec2 reference = aMin + Vec2{(aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y};
    const Transform& t = transform();
    return Affine2::TRS(reference + anchoredPosition(), t.localRotation(), t.localScale());
}

Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject().parent();
    if (!parent) return {};
    if (auto* c = parent->GetComponent<Canvas>()) return c->rect();
    if (auto* r = parent->GetComponent<RectTransform>()) return r->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (auto* c = gameObject().GetComponent<Canvas>()) return c->rect();
    // Recurses upwards through ParentRect until it meets a canvas or a parent without a rect,
    // which counts as size zero.
    return RectIn(ParentRect().size());
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Affine2 RectTransform::LocalToPixels() const {
    // Up the chain to the canvas, then the canvas to the output.
    Affine2 m;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>()) return c->CanvasToPixels() * m;
        auto* r = o->GetComponent<RectTransform>();
        // With no canvas above, the result stays in the space of the last rect reached and is not
        // in pixels.
        if (!r) return m;
        // The parent's step goes on the left so that it applies after the child's.
        m = r->LocalToParent(r->ParentRect()) * m;
    }
    return m;
}

Rect RectTransform::PixelRect() const { return BoundsOf(LocalToPixels(), rect()); }

Rect BoundsOf(const Affine2& m, const Rect& r) {
    // Under rotation any corner can be the outermost, so all four are mapped.
    const Vec2 corners[4] = {m.Apply(r.min()), m.Apply({r.x + r.width, r.y}), m.Apply(r.max()), m.Apply({r.x, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const float h = static_cast<float>(Engine::Get().application().screenHeight);
    // Flips y before going back through the matrix: on a screen 1080 high, y 100 becomes 980.
    return LocalToPixels().Inverse().Apply({screen.x, h - screen.y});
}

RectTransform& RectOf(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

}  // namespace engine
