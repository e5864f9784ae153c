// The race camera's two tools: a zoom that widens the view at speed, and an offset that shows
// more road ahead at speed and keeps the body inside a band of the screen's height.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace engine {
class GameObject;
}

namespace FollowSystem {

struct Values {
    // Above it the fast behaviour starts; below it less 3 the slow one; between them both hold.
    float ActivateSpeed = 13;
    float JumpHeight = 7;
    float targetX = 0;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Camera> MainCamera;

    // The followed body's speed on both axes; 0 without a body.
    float SpeedX() const;
};

struct Zoom : Values {
    float CameraMoveSpeedZoom = 3;
    float ZoomOnSpeed = 30;
    bool Enabled = false;
    float currentZoom = 0;

    void Start(engine::GameObject* _player, engine::Camera* _mainCam);
    void ZoomTool();
};

struct Offset : Values {
    float xOffsetMax = 0.7f;
    float CameraMoveSpeedOffset = 0.1f;
    // The band of the screen's height, as fractions, that holds the body at speed.
    float MinYDistance = 0.3f;
    float MaxYDistance = 0.6f;
    bool Enabled = false;
    float xOffset = 0;
    float yOffset = 0;
    int pixelHeight = 0;
    int pixelWidth = 0;

    void Start(engine::GameObject* _player, engine::Camera* _mainCam);
    void OffsetTool();
};

}  // namespace FollowSystem
