// "TestParallax": the race background of a location behind the camera travelling on, with a
// button per location and the camera's speed. Each layer's two strips leapfrog each other, so that
// the view stays covered however far the camera goes.
#pragma once

#include "devtools/readout_line.h"
#include "engine/core/component.h"

#include <string>

class CameraTravel;
class ParallaxSystem;

namespace engine {
class Camera;
}

class TestParallax : public engine::Component {
public:
    static constexpr const char* kSceneName = "TestParallax";

    engine::Camera* camera = nullptr;
    CameraTravel* travel = nullptr;
    ReadoutLine readout;
    int location = 1;

    ParallaxSystem* parallax() const { return parallax_; }
    // The background of location 1 to 5 in place of the current one.
    void Show(int location);

    void Start() override;
    void Update() override;

    static void Register();

private:
    ParallaxSystem* parallax_ = nullptr;
    std::string locationWord_, speedWord_;
};
