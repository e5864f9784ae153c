// The race camera: follows the car or the driver on foot with the zoom and the offset tools, and
// frames a second object beside it while one is given (the boss of an encounter).
#pragma once

#include "engine/core/component.h"
#include "vehicle/follow_system.h"
#include "vehicle/view_framing.h"

class CarFollow : public engine::Component {
public:
    // The scene's one; null when the scene has none.
    static CarFollow* instance();

    FollowSystem::Offset offset;
    FollowSystem::Zoom zoom;
    FollowSystem::Framing framing;

    void StartFollow(engine::GameObject* car);
    void Stop();
    // Keeps `other` in view beside the followed body; null lets the view go back to the body alone.
    void Frame(engine::GameObject* other);

    void Awake() override;
    void LateUpdate() override;
};
