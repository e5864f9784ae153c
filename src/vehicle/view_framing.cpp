/*
 * Blends the camera from the view other tools chose toward one that also holds a second object's
 * sprites. Start collects that object's renderers; each FrameTool call measures them, moves the
 * weight, and writes a mix of both views to the camera. It first saves the position and size it
 * found, which Restore puts back. Restore therefore has to run before the other tools work again,
 * or they would start from an already widened view.
 */
#include "vehicle/view_framing.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace FollowSystem {

namespace {

float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void Framing::Start(engine::GameObject* other) {
    other_ = other;
    renderers_.clear();
    if (other) other->GetComponentsInChildren(renderers_, true);
}

// Weight and the last bounds stay, so later FrameTool calls ease the view back instead of jumping.
void Framing::Stop() {
    other_.Reset();
    renderers_.clear();
}

// Leaves `out` untouched when nothing is visible, so the caller's last bounds survive for the way
// back.
bool Framing::Measure(engine::Bounds2D& out) const {
    const engine::GameObject* other = other_.Get();
    if (!other || !other->activeInHierarchy()) return false;
    bool any = false;
    for (const engine::SpriteRenderer* sprite : renderers_) {
        engine::Bounds2D b;
        if (!sprite->isActiveAndEnabled() || !engine::WorldBounds(*sprite, b)) continue;
        if (any)
            out.Encapsulate(b);
        else
            out = b;
        any = true;
    }
    return any;
}

void Framing::Restore(engine::Camera& cam) {
    if (!applied_) return;
    cam.transform().SetPosition(toolsPosition_);
    cam.orthographicSize = toolsSize_;
    applied_ = false;
}

void Framing::Framed(const engine::Bounds2D& view, const engine::Bounds2D& other, float aspect, engine::Vec2& centre,
                     float& halfHeight) const {
    halfHeight = (view.max.y - view.min.y) / 2;
    centre = (view.min + view.max) * 0.5f;
    // The margins grow with the view they are part of: twice over comes close enough.
    for (int pass = 0; pass < 2; ++pass) {
        // With aspect 2, half height 5 and centre x 0, an object reaching x = 14 needs 14 + 0.12 *
        // 20 = 16.4, giving half height 6.6; the second pass gives about 6.79.
        const float width = 2 * halfHeight * aspect;
        engine::Bounds2D wanted = view;
        wanted.Encapsulate({{other.min.x - SideMargin * width, other.min.y - SideMargin * width},
                            {other.max.x + RightMargin * width, other.max.y + TopMargin * 2 * halfHeight}});
        halfHeight = std::max((wanted.max.y - wanted.min.y) / 2, wanted.width() / (2 * aspect));
        centre = (wanted.min + wanted.max) * 0.5f;
    }
}

void Framing::FrameTool(engine::Camera& cam) {
    const bool seen = Measure(lastBounds_);
    // Clamped so that a long frame cannot overshoot; at 1.5 per second the full way takes about
    // 0.67 s.
    const float step = std::clamp(CameraMoveSpeedFraming * engine::GameTime().deltaTime, 0.0f, 1.0f);
    weight = std::clamp(weight + (seen ? step : -step), 0.0f, 1.0f);
    if (weight <= 0) return;
    toolsPosition_ = cam.transform().position();
    toolsSize_ = cam.orthographicSize;
    applied_ = true;
    engine::Vec2 centre;
    float halfHeight = 0;
    Framed(engine::ViewBounds(cam), lastBounds_, cam.aspect(), centre, halfHeight);
    const float s = Smooth(weight);
    const engine::Vec2 from = toolsPosition_.xy();
    const engine::Vec2 to = from + (centre - from) * s;
    cam.transform().SetPosition({to.x, to.y, toolsPosition_.z});
    cam.orthographicSize = toolsSize_ + (halfHeight - toolsSize_) * s;
}

}  // namespace FollowSystem
