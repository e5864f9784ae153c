// Swings an object's local scale between a start (its own scale when left at zero) and an end,
// on real time; looping forever, or there and back once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

class TweenScale : public engine::Component {
public:
    engine::Vec3 StartScale;  // zero: the object's scale when it becomes active
    engine::Vec3 EndScale{1, 1, 1};
    float _Time = 1.0f;
    bool Loop = true;
    bool stop = false;
    float t = 0.0f;

    void OnEnable() override;

private:
    engine::Routine Swing();
    void Apply(engine::Vec3 from, engine::Vec3 to, float k);
};
