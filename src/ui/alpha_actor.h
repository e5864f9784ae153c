// Fades a graphic in, holds it, fades it out (unless outTime is negative) and runs a callback.
// On start it also picks the player's first language when none is stored yet.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/color_target.h"

class AlphaActor : public engine::Component {
public:
    engine::ColorTarget* target = nullptr;
    bool startAutomaticaly = true;
    engine::Color startColor{1, 1, 1, 0};
    engine::Color finishColor{1, 1, 1, 1};
    float startDelay = 0.0f;
    float inTime = 1.0f;
    float stayTime = 1.0f;
    float outTime = 1.0f;
    engine::Event<> callback;

    void Start() override;
    void Run();

    // The stored language, or the first one chosen from the device's language when none is stored.
    static void ChooseFirstLanguage();

private:
    engine::Routine Fade();
    engine::Routine Blend(engine::Color from, engine::Color to, float seconds);
};
