// Turns an object at a constant speed while it is active. Only the z part turns a 2D object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

class TweenRotation : public engine::Component {
public:
    engine::Vec3 Speed;  // degrees per second about x, y and z
    float t = 0.0f;

    void OnEnable() override;

private:
    engine::Routine Turn();
};
