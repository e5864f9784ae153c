// Makes a lesson picture blink: its alpha sweeps down to 0 and back up to 1, over and over.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Image;
}

class TutorialImageAnimation : public engine::Component {
public:
    // Alpha change per frame.
    static constexpr float kStep = 0.015f;

    engine::Image* image = nullptr;
    bool up = false;
    float a = 1;

    void OnEnable() override;
    void Update() override;
};
