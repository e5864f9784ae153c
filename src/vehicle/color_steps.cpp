#include "vehicle/color_steps.h"

#include <cmath>

namespace {

float Steps(float channel) { return std::nearbyint(channel * 255.0f); }

float Channel(float from, float to, float t) {
    const float a = Steps(from), b = Steps(to);
    return std::trunc(a + (b - a) * t) / 255.0f;
}

float Chase(float from, float to, float t) {
    const float a = Steps(from), b = Steps(to);
    const float step = std::trunc((b - a) * t);
    if (step != 0 || a == b) return (a + step) / 255.0f;
    return (a + (b > a ? 1.0f : -1.0f)) / 255.0f;
}

}  // namespace

engine::Color BlendInSteps(engine::Color from, engine::Color to, float t) {
    return {Channel(from.r, to.r, t), Channel(from.g, to.g, t), Channel(from.b, to.b, t), Channel(from.a, to.a, t)};
}

engine::Color ChaseInSteps(engine::Color from, engine::Color to, float t) {
    return {Chase(from.r, to.r, t), Chase(from.g, to.g, t), Chase(from.b, to.b, t), Chase(from.a, to.a, t)};
}
