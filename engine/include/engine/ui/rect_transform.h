// The rectangle of an interface object, laid out in its parent's rectangle by anchors and a pivot.
// The object's local position is the pivot's offset from the anchors' reference point, so
// position, rotation and scale tweens work on interface objects as on any other.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/render/affine.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::RectTransform;
    using KindClass = RectTransform;
    RectTransform() : Component(kKind) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Fills the parent, with margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchored at one point of the parent, with a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});

    // In the object's own space: the pivot is the origin.
    Rect rect() const;
    Rect RectIn(Vec2 parentSize) const;
    Affine2 LocalToParent(const Rect& parentRect) const;

    // The canvas this object draws on; null outside one.
    Canvas* canvas() const;
    // Own space to the backend's output pixels; identity outside a canvas.
    Affine2 LocalToPixels() const;
    // A screen point (pixels, y up) in the object's own space.
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }
    // The bounds of its rectangle in output pixels (origin top-left, y down).
    Rect PixelRect() const;

private:
    Rect ParentRect() const;
};

// The axis-aligned bounds of a rectangle mapped by `m`.
Rect BoundsOf(const Affine2& m, const Rect& r);

// The rect transform of an object, added when missing.
RectTransform& RectOf(GameObject& object);

}  // namespace engine
