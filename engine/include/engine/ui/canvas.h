// The root of an interface: screen-space (scaled from a reference resolution to the window,
// drawn over the world) or world-space (placed in the world by its object's transform).
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect.h"

#include <vector>

namespace engine {

class Graphic;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
// Expand: the reference rectangle fits inside the window and the window's extra length goes to
// the longer side, so a layout made on the reference holds on every shape (see screen_layout.h).
// Match: scales by matchWidthOrHeight, for canvases that follow one side on purpose.
enum class CanvasScaleMode { Expand, Match };

struct UiHit {
    Graphic* graphic = nullptr;
    bool blocked = false;  // under a group that blocks no raycasts
};

class Canvas : public Renderer {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1280.0f, 720.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    // Match mode: 0 scales with the width, 1 with the height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    // World-space canvases: the rectangle in the object's units.
    Vec2 worldSize{12.8f, 7.2f};

    float scaleFactor() const;
    // Centred on the canvas's origin, in canvas units.
    Rect rect() const;
    // Canvas units to output pixels (origin top-left, y down).
    Affine2 CanvasToPixels() const;

    // The top-most graphic under an output pixel, or null.
    Graphic* Raycast(Vec2 pixel) const;

    void Emit(RenderContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
