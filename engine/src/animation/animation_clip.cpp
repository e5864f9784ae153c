/*
 * Evaluates keyed curves and builds them up key by key, relying on each curve's keys staying
 * sorted by time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave time strictly inside the range, so both neighbours exist. Keys (1,
    // 10) and (3, 20) at time 1.5 give t = 0.25 and the value 12.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    // On/off and frame values hold until the next key instead of blending.
    if (property == AnimProperty::Active || property == AnimProperty::SpriteFrame) return prev->value;
    const float span = next->time - prev->time;
    const float t = span > 0 ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * t;
}

AnimationCurve& AnimationClip::Curve(std::string path, AnimProperty property) {
    for (AnimationCurve& c : curves)
        if (c.path == path && c.property == property) return c;
    curves.push_back({std::move(path), property, {}});
    return curves.back();
}

AnimationClip& AnimationClip::Key(std::string path, AnimProperty property, float time, float value) {
    AnimationCurve& c = Curve(std::move(path), property);
    // A key at an already used time goes after the existing one.
    auto at = std::upper_bound(c.keys.begin(), c.keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    c.keys.insert(at, {time, value});
    return *this;
}

}  // namespace engine
