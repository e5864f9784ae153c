// Keeps the race camera on its target, a little ahead of it and above it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine {
class GameObject;
}

class CameraFollowTarget : public engine::Component {
public:
    engine::Vec2 offset{8, 3};

    void StartFollow(engine::GameObject* target);
    void Stop() { target_.Reset(); }

    // Before the late step, so that the background sees where the camera went this frame.
    void Update() override;

private:
    engine::Ref<engine::GameObject> target_;
};
