// "TestParallax": the race background of a location behind the camera travelling on, with a
// button per location and the camera's speed. Each layer's two strips leapfrog each other, so that
// the view stays covered however far the camera goes.
#pragma once

#include "engine/core/component.h"

class CameraTravel;
class ParallaxSystem;

namespace engine {
class Camera;
class Text;
}  // namespace engine

class TestParallax : public engine::Component {
public:
    static constexpr const char* kSceneName = "TestParallax";

    engine::Camera* camera = nullptr;
    CameraTravel* travel = nullptr;
    engine::Text* readout = nullptr;
    int location = 1;

    ParallaxSystem* parallax() const { return parallax_; }
    // The background of location 1 to 5 in place of the current one.
    void Show(int location);

    void Start() override;
    void Update() override;

    static void Register();

private:
    ParallaxSystem* parallax_ = nullptr;
    int shownSpeed_ = -1;
    int shownLocation_ = -1;
};
