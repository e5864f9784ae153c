#include "vehicle/berserker_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "vehicle/color_steps.h"

#include <algorithm>

namespace {

constexpr engine::Color kClear{1, 1, 1, 0};
constexpr float kFadeIn = 2.0f;
constexpr float kFadeOut = 2.1f;

}  // namespace

void BerserkerEffect::Effect(float time) {
    if (running_) StopRoutine(running_);
    running_ = StartRoutine(EffectEnum(time));
}

void BerserkerEffect::Paint(engine::Color from, engine::Color to, float t) {
    const engine::Color c = BlendInSteps(from, to, std::clamp(t, 0.0f, 1.0f));
    for (auto& sprite : EffectSprites)
        if (sprite) sprite->SetColor(c);
}

engine::Routine BerserkerEffect::EffectEnum(float time) {
    time -= 1;
    float t = 0;
    if (c_buf == engine::Color::Clear() && !EffectSprites.empty() && EffectSprites.front())
        c_buf = EffectSprites.front()->color();
    while (t < 1) {
        t += kFadeIn * engine::GameTime().deltaTime;
        Paint(kClear, c_buf, t);
        co_await engine::WaitFrames{1};
    }
    co_await engine::WaitSeconds{time};
    t = 0;
    while (t < 1) {
        t += kFadeOut * engine::GameTime().deltaTime;
        Paint(c_buf, kClear, t);
        co_await engine::WaitFrames{1};
    }
    running_ = {};
}

void BerserkerEffect::Awake() { objectLayer_ = engine::Physics2D::NameToLayer("Object"); }

void BerserkerEffect::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer() == objectLayer_) other.gameObject().SetActive(false);
}
