// The race camera's third tool: widens and shifts the view the zoom and the offset chose, so
// that a second object (the boss of an encounter) is on screen beside the followed body, clear
// of the HUD along the top and of the screen's right edge.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/render/renderer_bounds.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace FollowSystem {

struct Framing {
    // Fractions of the view's height kept clear above the framed object (the HUD's top row), of
    // its width kept clear at the right (the fire button's corner) and on the other sides.
    float TopMargin = 0.2f;
    float RightMargin = 0.12f;
    float SideMargin = 0.04f;
    // Per second: the view takes about this long's inverse to frame and to let go.
    float CameraMoveSpeedFraming = 1.5f;
    // 0: the other tools' view; 1: the framed view.
    float weight = 0;

    // Keeps everything `other` draws in view from now on, until Stop.
    void Start(engine::GameObject* other);
    void Stop();
    bool framing() const { return static_cast<bool>(other_); }

    // Gives the camera back the view the other tools left, so that they work on their own.
    void Restore(engine::Camera& cam);
    // After the other tools: blends their view toward the framed one.
    void FrameTool(engine::Camera& cam);

    // The view, centre and half height, that shows `view` and `other`, clear of the margins.
    void Framed(const engine::Bounds2D& view, const engine::Bounds2D& other, float aspect, engine::Vec2& centre,
                float& halfHeight) const;

private:
    bool Measure(engine::Bounds2D& out) const;

    engine::Ref<engine::GameObject> other_;
    std::vector<engine::SpriteRenderer*> renderers_;
    engine::Bounds2D lastBounds_{};
    engine::Vec3 toolsPosition_{};
    float toolsSize_ = 0;
    bool applied_ = false;
};

}  // namespace FollowSystem
