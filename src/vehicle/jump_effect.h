// Tints the car's highlight sprites: cyan on the ground, deep blue in the air.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

class CarController;

class JumpEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> Sprites;
    engine::Ref<CarController> _carController;

    void Update() override;
};
