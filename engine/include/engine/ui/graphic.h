// Something an interface object draws: a colour, a tint from its selectable's state, and
// whether pointers can hit it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/affine.h"
#include "engine/render/color_target.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

#include <cstdint>

namespace engine {

class RenderBackend;

struct UiContext {
    DrawList& list;
    RenderBackend& backend;
    std::uint32_t generation;
    float alpha = 1.0f;  // from canvas groups above
};

class Graphic : public Component, public ColorTarget {
public:
    static constexpr ComponentKind kKind = ComponentKind::Graphic;
    using KindClass = Graphic;
    Graphic() : Component(kKind) {}

    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    // A buttons's state colour, multiplied with the colour.
    void SetTint(Color c) { tint_ = c; }
    Color tint() const { return tint_; }

    bool raycastTarget = true;

    virtual void Populate(UiContext& context, const Affine2& toPixels, const Rect& rect) = 0;

protected:
    Color DrawColor(const UiContext& context) const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * context.alpha};
    }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
};

// Fades and gates a whole subtree: alpha multiplies every graphic below.
class CanvasGroup : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::CanvasGroup;
    using KindClass = CanvasGroup;
    CanvasGroup() : Component(kKind) {}

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Children draw and take pointers only inside this object's rectangle.
class RectMask : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::RectMask;
    using KindClass = RectMask;
    RectMask() : Component(kKind) {}
};

}  // namespace engine
