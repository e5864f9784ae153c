// The race camera: follows the car or the driver on foot with the zoom and the offset tools.
#pragma once

#include "engine/core/component.h"
#include "vehicle/follow_system.h"

class CarFollow : public engine::Component {
public:
    // The scene's one; null when the scene has none.
    static CarFollow* instance();

    FollowSystem::Offset offset;
    FollowSystem::Zoom zoom;

    void StartFollow(engine::GameObject* car);
    void Stop();

    void Awake() override;
    void LateUpdate() override;
};
