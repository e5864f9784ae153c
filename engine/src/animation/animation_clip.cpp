#include "engine/animation/animation_clip.h"

#include "engine/core/game_object.h"
#include "engine/render/color_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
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
    auto at = std::upper_bound(c.keys.begin(), c.keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    c.keys.insert(at, {time, value});
    return *this;
}

namespace {

ColorTarget* ColorOf(GameObject& o) {
    for (const auto& c : o.components())
        if (auto* t = dynamic_cast<ColorTarget*>(c.get())) return t;
    return nullptr;
}

void Apply(GameObject& target, AnimProperty property, float value) {
    Transform& t = target.transform();
    switch (property) {
        case AnimProperty::PositionX: { Vec3 p = t.localPosition(); p.x = value; t.SetLocalPosition(p); break; }
        case AnimProperty::PositionY: { Vec3 p = t.localPosition(); p.y = value; t.SetLocalPosition(p); break; }
        case AnimProperty::PositionZ: { Vec3 p = t.localPosition(); p.z = value; t.SetLocalPosition(p); break; }
        case AnimProperty::Rotation: t.SetLocalRotation(value); break;
        case AnimProperty::ScaleX: { Vec2 s = t.localScale(); s.x = value; t.SetLocalScale(s); break; }
        case AnimProperty::ScaleY: { Vec2 s = t.localScale(); s.y = value; t.SetLocalScale(s); break; }
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA:
            if (ColorTarget* ct = ColorOf(target)) {
                Color c = ct->color();
                (property == AnimProperty::ColorR ? c.r : property == AnimProperty::ColorG ? c.g
                 : property == AnimProperty::ColorB ? c.b : c.a) = value;
                ct->SetColor(c);
            }
            break;
        case AnimProperty::Active: target.SetActive(value >= 0.5f); break;
        case AnimProperty::SpriteFrame: {
            const int frame = static_cast<int>(std::lround(value));
            if (auto* s = target.GetComponent<SpriteRenderer>()) s->SetFrame(frame);
            if (auto* i = target.GetComponent<Image>()) i->SetFrame(frame);
            break;
        }
    }
}

}  // namespace

void SampleClip(const AnimationClip& clip, GameObject& root, float time) {
    for (const AnimationCurve& curve : clip.curves) {
        GameObject* target = curve.path.empty() ? &root : root.FindChild(curve.path);
        if (target) Apply(*target, curve.property, curve.Evaluate(time));
    }
}

}  // namespace engine
