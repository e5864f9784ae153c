// Flies an object by the pointer: held left of the screen's middle it goes left, right of it
// right, and likewise up and down, faster the nearer the pointer is to the edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

class TouchMover : public engine::Component {
public:
    float speed = 30;

    // The movement factor for a pointer coordinate a in 0..1 of the screen.
    static float Factor(float a);

    void Update() override;
};
