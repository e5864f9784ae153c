// Widens a node on screens wider than the one the scene was laid out for.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

class CarScale : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    float ScreenAspect = 2;

    void Awake() override;
};
