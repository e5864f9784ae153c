// A plain follow camera kept inside the ends of the terrain.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

#include <limits>

class CameraFollow2D : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    // The hills below this node give the terrain's ends.
    engine::Ref<engine::GameObject> terrain;
    float delay = 10000;
    float distance = 40;
    float minX = -std::numeric_limits<float>::infinity();
    float maxX = std::numeric_limits<float>::infinity();
    float height = 0;
    float width = 0;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void FixedUpdate() override;
};
