// The berserker's aura: fades in, holds, fades out, and sweeps away the obstacles it touches.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

class BerserkerEffect : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Dcr_Effect_Berzerk";

    std::vector<engine::Ref<engine::SpriteRenderer>> EffectSprites;
    // The aura's full colour; taken from the first sprite while still clear.
    engine::Color c_buf = engine::Color::Clear();

    // Runs the aura for about `time` seconds.
    void Effect(float time);
    engine::Routine EffectEnum(float time);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Paint(engine::Color from, engine::Color to, float t);
    engine::RoutineId running_;
    int objectLayer_ = -1;
};
