#include "vehicle/follow_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

namespace FollowSystem {

namespace {

constexpr float kHold = 3;

float Step() { return std::clamp(engine::GameTime().deltaTime, 0.0f, 1.0f); }

}  // namespace

float Values::SpeedX() const {
    const engine::GameObject* node = player.Get();
    const auto* body = node ? node->GetComponent<engine::Rigidbody2D>() : nullptr;
    return body ? body->velocity().Length() : 0.0f;
}

void Zoom::Start(engine::GameObject* _player, engine::Camera* _mainCam) {
    player = _player;
    MainCamera = _mainCam;
    currentZoom = _mainCam ? _mainCam->orthographicSize : 0.0f;
    Enabled = true;
}

void Zoom::ZoomTool() {
    engine::Camera* cam = MainCamera.Get();
    if (!player || !cam || !Enabled) return;
    const float speed = SpeedX();
    if (speed > ActivateSpeed) currentZoom = ZoomOnSpeed;
    if (speed < ActivateSpeed - kHold) currentZoom = ZoomOnSpeed - 4;
    const float t = std::clamp(CameraMoveSpeedZoom * engine::GameTime().deltaTime, 0.0f, 1.0f);
    cam->orthographicSize += (currentZoom - cam->orthographicSize) * t;
}

void Offset::Start(engine::GameObject* _player, engine::Camera* _mainCam) {
    player = _player;
    MainCamera = _mainCam;
    if (_mainCam) {
        pixelHeight = _mainCam->pixelHeight();
        pixelWidth = _mainCam->pixelWidth();
    }
    if (MinYDistance > MaxYDistance) MinYDistance = MaxYDistance = 0.5f;
    if (_player) yOffset = _player->transform().position().y;
    Enabled = true;
}

void Offset::OffsetTool() {
    engine::Camera* cam = MainCamera.Get();
    engine::GameObject* node = player.Get();
    if (!node || !cam || !Enabled) return;
    const engine::Vec3 at = node->transform().position();
    const float speed = SpeedX();
    if (speed > ActivateSpeed) {
        const engine::Vec2 centre = cam->transform().position().xy();
        const float ahead = cam->ScreenToWorldPoint({static_cast<float>(pixelWidth) * 0.5f * xOffsetMax, 0}).x;
        const float target = centre.x - ahead;
        xOffset += (target - xOffset) * Step();
        // Rows of the band in world height, relative to the camera's centre.
        const float viewHeight = 2 * cam->orthographicSize;
        const float high = (MaxYDistance - 0.5f) * viewHeight;
        const float low = (MinYDistance - 0.5f) * viewHeight;
        const float onScreen = at.y - cam->transform().position().y;
        if (onScreen > high) yOffset = at.y - high;
        if (onScreen < low) yOffset = at.y - low;
    } else if (speed < ActivateSpeed - kHold) {
        xOffset += (0 - xOffset) * Step();
        yOffset += (at.y - yOffset) * Step();
    }
    const float z = cam->transform().position().z;
    cam->transform().SetPosition({at.x + xOffset, yOffset, z});
    targetX = at.x + xOffset;
}

}  // namespace FollowSystem
