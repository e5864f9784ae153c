/*
 * Converts points between world, viewport and screen space, and builds the matrix that takes world
 * points to backend pixels. The viewport runs from 0 to 1 with the camera's position at (0.5,
 * 0.5), and the other conversions are chained through it. Screen points have y going up, while
 * WorldToPixels gives y going down.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_world.h"

#include <algorithm>

namespace engine {
void Camera::OnEnable() { Engine::Get().render().AddCamera(this); }
void Camera::OnDisable() { Engine::Get().render().RemoveCamera(this); }

Camera* Camera::main() { return Engine::Get().render().mainCamera(); }

// At least 1, so that the divisions by width and height here stay defined for a window of size 0.
int Camera::pixelWidth() const { return std::max(1, Engine::Get().application().screenWidth); }
int Camera::pixelHeight() const { return std::max(1, Engine::Get().application().screenHeight); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
// World units per pixel: orthographicSize is half the visible height, so 5 on 1000 rows gives
// 0.01.
float Camera::pixelSize() const { return 2.0f * orthographicSize / static_cast<float>(pixelHeight()); }

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Transform& t = transform();
    // Subtracts the position before turning back the rotation; ViewportToWorldPoint undoes this in
    // the reverse order.
    const Vec2 local = Rotate(world - t.position().xy(), -t.rotation());
    return {local.x / (2.0f * halfWidth()) + 0.5f, local.y / (2.0f * orthographicSize) + 0.5f};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    const Transform& t = transform();
    const Vec2 local{(viewport.x - 0.5f) * 2.0f * halfWidth(), (viewport.y - 0.5f) * 2.0f * orthographicSize};
    return t.position().xy() + Rotate(local, t.rotation());
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight())};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight())};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Affine2 Camera::WorldToPixels() const {
    const Transform& t = transform();
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float scale = h / (2.0f * orthographicSize);
    // Screen pixels y-up from the centre, then flip to the backend's y-down rows.
    const Affine2 view = Affine2::Rotate(-t.rotation()) * Affine2::Translate(-t.position().xy());
    // With a height of 1000 and a size of 5 the scale is 100, so one unit above the centre lands
    // on row 500 - 100 = 400.
    const Affine2 toScreen{scale, 0, 0, -scale, w * 0.5f, h * 0.5f};
    return toScreen * view;
}

}  // namespace engine
