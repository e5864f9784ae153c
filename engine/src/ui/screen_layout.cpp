/*
 * Checks what a canvas drew for layout faults and returns each as a readable line. The first pass
 * holds each text against its own box and the screen, using the bounds that Text::Populate
 * recorded. The second takes the drawn bounds of each layout slot and holds them against the
 * screen and the slots before it. Hidden or undrawn items are passed over, so a canvas whose texts
 * have not drawn yet reports nothing about them.
 */
#include "engine/ui/screen_layout.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Rounding of a scaled layout may put an edge a pixel over.
constexpr float kSlack = 1.5f;

// The slack widens `outer` on each side: if it ends at 100, an inner edge at 101.5 still passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Here the slack works the other way, so rects that touch or share a sliver do not count: a span
// of 0 to 100 and one starting at 98.5 pass as apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty `a` is the start of a running union, and its origin must not pull the bounds
    // towards 0,0.
    if (a.width <= 0 && a.height <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Reaching past the screen's edge; wholly outside it is put away (a panel slid off), not laid out.
bool RunsOff(const Rect& r, const Rect& screen) { return Overlap(r, screen) && !Inside(r, screen); }

std::string PathOf(const GameObject& object, const GameObject& root) {
    std::string path = object.name();
    // Stops short of the root, so a path begins with the root's child.
    for (const GameObject* up = object.parent(); up && up != &root; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

std::string Describe(const Rect& r) { return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", r.x, r.y, r.width, r.height); }

// Text::Populate stamps the frame it draws in, so the check has to run in the following frame
// before the texts draw again. At frame 120 only a stamp of 119 counts.
bool DrawnLastFrame(const Text& text) { return text.drawn().frame == Engine::Get().time().frameCount - 1; }

// What the graphics at and below `object` drew, in pixels; empty when nothing.
Rect DrawnBounds(const GameObject& object) {
    std::vector<Graphic*> graphics;
    object.GetComponentsInChildren(graphics);
    Rect bounds;
    for (const Graphic* g : graphics) {
        // A fully transparent graphic takes up no room in the layout.
        if (!g->isActiveAndEnabled() || g->color().a <= 0) continue;
        if (const auto* text = dynamic_cast<const Text*>(g)) {
            if (DrawnLastFrame(*text)) bounds = Union(bounds, text->drawn().visible);
        } else if (const auto* rt = g->gameObject().GetComponent<RectTransform>()) {
            // Other graphics count with their whole rect, without regard to clipping, where a text
            // counts with only its visible part.
            bounds = Union(bounds, rt->PixelRect());
        }
    }
    return bounds;
}

}  // namespace

std::vector<std::string> CheckLayout(const Canvas& canvas) {
    std::vector<std::string> faults;
    const GameObject& root = canvas.gameObject();
    const Application& app = Engine::Get().application();
    const Rect screen{0, 0, static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};

    std::vector<Text*> texts;
    root.GetComponentsInChildren(texts);
    for (const Text* text : texts) {
        if (!text->isActiveAndEnabled() || !DrawnLastFrame(*text)) continue;
        const TextDrawn& drawn = text->drawn();
        const Rect box = RectOf(text->gameObject()).PixelRect();
        // The box is compared with the unclipped bounds, while the screen test below takes the
        // clipped ones. Text hidden by a clip, such as a scrolled list's, is thus not reported as
        // off the screen.
        if (!Inside(drawn.pixels, box))
            faults.push_back(fmt::format("text \"{}\" of {} drawn {} past its box {}", text->text(),
                                         PathOf(text->gameObject(), root), Describe(drawn.pixels), Describe(box)));
        if (drawn.visible.width > 0 && drawn.visible.height > 0 && RunsOff(drawn.visible, screen))
            faults.push_back(fmt::format("text \"{}\" of {} drawn {} off the screen", text->text(),
                                         PathOf(text->gameObject(), root), Describe(drawn.visible)));
    }

    std::vector<LayoutSlot*> slots;
    root.GetComponentsInChildren(slots);
    std::vector<std::pair<const GameObject*, Rect>> placed;
    for (const LayoutSlot* slot : slots) {
        if (!slot->isActiveAndEnabled()) continue;
        const Rect bounds = DrawnBounds(slot->gameObject());
        if (bounds.width <= 0 || bounds.height <= 0) continue;
        if (RunsOff(bounds, screen))
            faults.push_back(fmt::format("{} drawn {} off the screen", PathOf(slot->gameObject(), root), Describe(bounds)));
        // Comparing only with slots already placed reports each overlapping pair once.
        for (const auto& [other, otherBounds] : placed)
            if (Overlap(bounds, otherBounds))
                faults.push_back(fmt::format("{} {} overlaps {} {}", PathOf(slot->gameObject(), root), Describe(bounds),
                                             PathOf(*other, root), Describe(otherBounds)));
        placed.emplace_back(&slot->gameObject(), bounds);
    }
    return faults;
}

}  // namespace engine
