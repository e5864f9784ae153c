// A small world-space bar (the driver's health, an enemy's health, the car's rocket recharge):
// a fill scaled to the value, coloured, following a node at an offset.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class Bar : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Bar";

    engine::Ref<engine::SpriteRenderer> Fill;
    // Followed node; none keeps the bar where it was put.
    engine::Ref<engine::GameObject> MovePoint;
    engine::Vec3 Distance;

    float Value() const { return value_; }
    // Clamped into 0 to 1.
    void Value(float value);
    engine::Color Color() const { return color_; }
    void Color(engine::Color color);

    void LateUpdate() override;

private:
    float value_ = 1;
    engine::Color color_ = engine::Color::White();
};
