#include "vehicle/jump_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "vehicle/car_controller.h"
#include "vehicle/color_steps.h"

#include <algorithm>

namespace {

constexpr engine::Color kGrounded{96 / 255.0f, 1, 1, 1};
constexpr engine::Color kAirborne{0, 44 / 255.0f, 1, 1};

}  // namespace

void JumpEffect::Update() {
    if (!_carController) _carController = gameObject().GetComponentInParent<CarController>();
    const CarController* car = _carController.Get();
    const engine::Color target = car && car->isFalling ? kAirborne : kGrounded;
    const float t = std::clamp(4.0f * engine::GameTime().deltaTime, 0.0f, 1.0f);
    for (auto& sprite : Sprites)
        if (sprite) sprite->SetColor(ChaseInSteps(sprite->color(), target, t));
}
