/*
 * Plays an animation clip onto a tree of game objects. Each curve's path is resolved into a
 * CurveTarget, which the binding keeps and reuses until the root's hierarchy version or the curve
 * count shows it to be out of date. SampleClip drives the work: curve by curve it checks the
 * binding, rebinds if needed, evaluates the curve at the given time and writes the value to the
 * transform, colour, active flag or sprite frame.
 */
#include "engine/animation/clip_binding.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/render/color_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

#include <cmath>

namespace engine {
namespace {

// Searches by cast in component order, so the first match wins when an object has several.
ColorTarget* ColorOf(GameObject& o) {
    for (const auto& c : o.components())
        if (auto* t = dynamic_cast<ColorTarget*>(c.get())) return t;
    return nullptr;
}

bool IsColor(AnimProperty p) {
    return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB ||
           p == AnimProperty::ColorA;
}

CurveTarget Resolve(const AnimationCurve& curve, GameObject& root) {
    CurveTarget t;
    t.object = curve.path.empty() ? &root : root.FindChild(curve.path);
    // A path that leads nowhere leaves the object null, and SampleClip then skips that curve.
    if (!t.object) return t;
    if (IsColor(curve.property)) t.color = ColorOf(*t.object);
    if (curve.property == AnimProperty::SpriteFrame) {
        t.sprite = t.object->GetComponent<SpriteRenderer>();
        t.image = t.object->GetComponent<Image>();
    }
    return t;
}

void Apply(const CurveTarget& target, AnimProperty property, float value) {
    Transform& t = target.object->transform();
    switch (property) {
        // A curve drives one axis, so the vector is read back first and the other axes keep their
        // values.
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
            if (ColorTarget* ct = target.color) {
                Color c = ct->color();
                (property == AnimProperty::ColorR ? c.r : property == AnimProperty::ColorG ? c.g
                 : property == AnimProperty::ColorB ? c.b : c.a) = value;
                ct->SetColor(c);
            }
            break;
        // Curves carry floats, so 0.5 is the threshold: 0.49 switches the object off, 0.5 switches
        // it on.
        case AnimProperty::Active: target.object->SetActive(value >= 0.5f); break;
        case AnimProperty::SpriteFrame: {
            // Rounds to the nearest frame; a plain cast would turn 2.999 into frame 2.
            const int frame = static_cast<int>(std::lround(value));
            if (target.sprite) target.sprite->SetFrame(frame);
            if (target.image) target.image->SetFrame(frame);
            break;
        }
    }
}

}  // namespace

// Use one binding for one clip and one root: only the number of curves is compared, so another
// clip with as many curves would pass as already bound.
bool ClipBinding::HoldsFor(const AnimationClip& clip, const GameObject& root) const {
    return bound && version == root.hierarchyVersion() && targets.size() == clip.curves.size();
}

void ClipBinding::Bind(const AnimationClip& clip, GameObject& root) {
    targets.resize(clip.curves.size());
    for (std::size_t i = 0; i < clip.curves.size(); ++i) targets[i] = Resolve(clip.curves[i], root);
    version = root.hierarchyVersion();
    bound = true;
}

void SampleClip(const AnimationClip& clip, GameObject& root, ClipBinding& binding, float time) {
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        // Checked per curve: switching an object on may run code that changes the hierarchy.
        if (!binding.HoldsFor(clip, root)) binding.Bind(clip, root);
        const AnimationCurve& curve = clip.curves[i];
        if (binding.targets[i].object) Apply(binding.targets[i], curve.property, curve.Evaluate(time));
    }
}

}  // namespace engine
