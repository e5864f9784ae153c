// A free camera for viewing authored scenes: two fingers zoom, one finger drags, the keyboard pans.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {
class Camera;
}

class TextParallax : public engine::Component {
public:
    static constexpr float kMinSize = 5;
    static constexpr float kMaxSize = 50;

    float speed = 0.1f;
    float startsize = 0;
    float startdistance = 0;
    bool doubletouch = false;
    engine::Camera* cam = nullptr;

    void Start() override;
    void Update() override;

private:
    void EndGesture();

    engine::Vec2 lastTouch_;
    bool dragging_ = false;
};
