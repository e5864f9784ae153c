/*
 * Moves the camera along x at an adjustable speed, never negative, while holding it at a fixed
 * height over the ground, with the framing taken from the follow system's defaults.
 */
#include "devtools/camera_travel.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "vehicle/follow_system.h"
#include "vehicle/ground_height.h"

#include <algorithm>

void CameraTravel::Faster() { speed = std::min(speed + kSpeedStep, kMaxSpeed); }

void CameraTravel::Slower() { speed = std::max(speed - kSpeedStep, 0.0f); }

void CameraTravel::Awake() {
    ground_ = engine::Physics2D::GetMask({"Ground"});
    const FollowSystem::Zoom zoom;
    const FollowSystem::Offset offset;
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (camera) camera->orthographicSize = zoom.ZoomOnSpeed;
    const float size = camera ? camera->orthographicSize : zoom.ZoomOnSpeed;
    // Puts the ground MinYDistance of the view's height above its lower edge: at 0.25 and a size
    // of 10, the camera stands 5 over it.
    heightOverGround_ = (1 - 2 * offset.MinYDistance) * size;
}

void CameraTravel::Update() {
    const float dt = engine::GameTime().deltaTime;
    engine::Vec3 p = transform().position();
    p.x += speed * dt;
    const float target = GroundHeightAt(p.xy(), kReach, ground_) + heightOverGround_;
    // The first frame jumps to the target; later ones ease, capped at 1 so a long frame cannot
    // overshoot.
    p.y = placed_ ? p.y + (target - p.y) * std::min(1.0f, kEase * dt) : target;
    placed_ = true;
    transform().SetPosition(p);
}
