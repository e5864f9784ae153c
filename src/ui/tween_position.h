// Swings an object's local position between two points, one leg per `_Time` seconds, forever.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

class TweenPosition : public engine::Component {
public:
    engine::Vec3 StartPos;
    engine::Vec3 EndPos;
    float _Time = 1.0f;
    float t = 0.0f;

    void OnEnable() override;

private:
    engine::Routine Swing();
};
