// The race's background: layers of scenery that follow the camera and give back part of its
// movement, so that they seem to lie at different depths. Each layer is a strip that exists
// twice side by side; a copy that has left the view jumps to the far side of its partner.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "level/parallax_information.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class ParallaxSystem : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Parallax";
    static constexpr const char* kLocationPrefix = "decor_";
    // The location layers lie this far behind the track.
    static constexpr float kLocationDepth = 10;

    std::vector<DecorPart> LocationComponent;
    engine::Vec3 lastPosition;
    engine::Camera* camera = nullptr;
    float speedX = 0;
    float speedY = 0;
    int location = 1;

    // A copy of the template "Parallax" following the camera; locations outside 1..5 use 1.
    static ParallaxSystem* Create(engine::Camera* followed, int _location);

    void Start() override;
    void LateUpdate() override;

private:
    void MeasureStrip(DecorPart& part);
    void MoveLayer(DecorPart& part, float viewLeft, float viewRight);
};
