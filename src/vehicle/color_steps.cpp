#include "vehicle/color_steps.h"

#include <cmath>

namespace {

float Channel(float from, float to, float t) {
    const float a = std::nearbyint(from * 255.0f);
    const float b = std::nearbyint(to * 255.0f);
    return std::trunc(a + (b - a) * t) / 255.0f;
}

}  // namespace

engine::Color BlendInSteps(engine::Color from, engine::Color to, float t) {
    return {Channel(from.r, to.r, t), Channel(from.g, to.g, t), Channel(from.b, to.b, t), Channel(from.a, to.a, t)};
}
