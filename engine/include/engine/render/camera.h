// An orthographic camera looking down the z axis at its object's position.
// Viewport coordinates run 0..1 from the bottom-left; screen coordinates are pixels from the bottom-left.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/render/affine.h"

namespace engine {

class Camera : public Component {
public:
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.96f, 0.80f, 0.55f, 1.0f};

    // The camera tagged "MainCamera", else the first enabled one; null when there is none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen.
    float aspect() const;
    // World units covered by one screen pixel.
    float pixelSize() const;
    // The view's half width in world units.
    float halfWidth() const { return orthographicSize * aspect(); }

    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;

    // World to output pixels (origin top-left, y down), as the backend draws.
    Affine2 WorldToPixels() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
