// One background location's layers, carried by the location template ("decor_1" ... "decor_5").
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

struct DecorPart {
    // Element 0 is the authored strip, element 1 receives its copy.
    std::array<engine::GameObject*, 2> Decor{};
    // How much of the camera's movement the layer gives back, in x and in y.
    engine::Vec2 DecorSpeed;
    // The strip's extent left and right of its origin; computed at set-up.
    float distanceLeft = 0;
    float distanceRight = 0;
    // Builds the strip under a parent; the copy is built by it too.
    std::function<engine::GameObject*(engine::GameObject* parent)> makeStrip;
};

class ParallaxInformation : public engine::Component {
public:
    std::vector<DecorPart> LocationComponent;
};
