/*
 * Lays out a tree of interface objects, then either draws it or finds the graphic under a pixel.
 * Walk carries a matrix, a rectangle and inherited state down the tree, and Emit and Raycast each
 * hand it a visitor, so both go through the objects in the same order. Later visits draw over
 * earlier ones, which is why the ray cast keeps its last hit. While enabled, the canvas is
 * registered with the render world.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounded outwards, so a partly covered pixel stays inside: edges at 10.2 and 20.5 give a start of
// 10 and a width of 11.
ClipRect PixelBounds(const Affine2& toPixels, const Rect& r) {
    const Rect b = BoundsOf(toPixels, r);
    const int ix = static_cast<int>(std::floor(b.x)), iy = static_cast<int>(std::floor(b.y));
    return {ix, iy, static_cast<int>(std::ceil(b.x + b.width)) - ix, static_cast<int>(std::ceil(b.y + b.height)) - iy, true};
}

// A disabled `a` means no limit yet. Rectangles that don't meet give an enabled clip of size zero,
// which hides everything instead of lifting the limit: 0 to 10 against 20 to 30 gives x 20, width
// 0.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    if (!a.enabled) return b;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

// Handed down by value, so what a group or mask changes reaches its descendants but not its
// siblings.
struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    ClipRect clip;
};

// Visits every active object below `node` in draw order with its matrix to pixels and rectangle.
template <typename Visit>
void Walk(GameObject& node, const Affine2& toPixels, const Rect& rect, WalkState state, Visit& visit) {
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->enabled()) {
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    visit(node, toPixels, rect, state);
    // Applied after the visit: a mask clips what is below it, not the graphics on its own object.
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->enabled())
        state.clip = Intersect(state.clip, PixelBounds(toPixels, rect));
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        GameObject* child = node.child(i);
        if (!child->activeSelf() || child->isDestroyPending()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        // Without a RectTransform there is no rectangle to pass on, so the whole branch is left
        // out.
        if (!rt) continue;
        Walk(*child, toPixels * rt->LocalToParent(rect), rt->RectIn(rect.size()), state, visit);
    }
}

}  // namespace

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    const Application& app = Engine::Get().application();
    const float w = static_cast<float>(std::max(1, app.screenWidth)) / referenceResolution.x;
    const float h = static_cast<float>(std::max(1, app.screenHeight)) / referenceResolution.y;
    // The smaller ratio makes the canvas at least as large as the reference on both axes, so a
    // layout made for it fits.
    if (scaleMode == CanvasScaleMode::Expand) return std::min(w, h);
    // Blended as logarithms, so that doubling and halving cancel out: ratios 2 and 0.5 with a
    // match of 0.5 give 1, where a plain average gives 1.25. The floor of 1 on the screen size
    // keeps the logarithm finite.
    const float lw = std::log2(w), lh = std::log2(h);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

Rect Canvas::rect() const {
    Vec2 size = worldSize;
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        const Application& app = Engine::Get().application();
        size = Vec2{static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)} / scaleFactor();
    }
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Affine2 Canvas::CanvasToPixels() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        const Application& app = Engine::Get().application();
        const float s = scaleFactor();
        // The origin moves to the middle of the screen and y turns over, since canvas y points up
        // and pixel y points down.
        return {s, 0, 0, -s, static_cast<float>(app.screenWidth) * 0.5f, static_cast<float>(app.screenHeight) * 0.5f};
    }
    const Camera* camera = Camera::main();
    return (camera ? camera->WorldToPixels() : Affine2{}) * WorldMatrix(gameObject());
}

void Canvas::Emit(RenderContext& context) {
    UiContext ui{context.list, context.backend, context.generation, 1.0f};
    const ClipRect outer = context.list.clip();
    const EventSystem* events = EventSystem::current();
    const GameObject* marked = events ? events->focus().markedObject() : nullptr;
    auto visit = [&](GameObject& node, const Affine2& toPixels, const Rect& r, const WalkState& state) {
        // Only this object is skipped here; its children inherit the zero and are skipped in turn.
        if (state.alpha <= 0.0f) return;
        ui.alpha = state.alpha;
        context.list.SetClip(state.clip);
        for (const auto& component : node.components()) {
            auto* g = KindCast<Graphic>(component.get());
            if (g && g->isActiveAndEnabled()) g->Populate(ui, toPixels, r);
        }
        if (&node == marked) DrawFocusMark(ui, toPixels, r, events->focusMark);
    };
    if (renderMode == CanvasRenderMode::WorldSpace) {
        // The matrix comes from the context, not from the main camera, so the canvas follows the
        // view being drawn.
        Walk(gameObject(), context.worldToPixels * WorldMatrix(gameObject()), rect(), WalkState{}, visit);
    } else {
        Walk(gameObject(), CanvasToPixels(), rect(), WalkState{}, visit);
    }
    context.list.SetClip(outer);
}

Graphic* Canvas::Raycast(Vec2 pixel) const {
    Graphic* top = nullptr;
    auto visit = [&](GameObject& node, const Affine2& toPixels, const Rect& r, const WalkState& state) {
        // Alpha plays no part here: a fully transparent object still takes the pointer unless its
        // group lets rays through.
        if (!state.blocksRaycasts) return;
        if (state.clip.enabled && (pixel.x < state.clip.x || pixel.y < state.clip.y ||
                                   pixel.x > state.clip.x + state.clip.width || pixel.y > state.clip.y + state.clip.height))
            return;
        for (const auto& component : node.components()) {
            auto* g = KindCast<Graphic>(component.get());
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
            // Tested in the object's own space, so a turned rectangle is hit by its true shape and
            // not by its bounds.
            if (r.Contains(toPixels.Inverse().Apply(pixel))) top = g;
        }
    };
    Walk(const_cast<GameObject&>(gameObject()), CanvasToPixels(), rect(), WalkState{}, visit);
    return top;
}

void Canvas::OnEnable() {
    overlay = renderMode == CanvasRenderMode::ScreenSpaceOverlay;
    Renderer::OnEnable();
    Engine::Get().render().AddCanvas(this);
    EventSystem::Ensure();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Engine::Get().render().RemoveCanvas(this);
}

}  // namespace engine
