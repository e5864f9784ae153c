// A named clip of keyframed properties of an object and its children (by path):
// position, rotation, scale, colour, active flag and sprite frame.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimProperty {
    PositionX, PositionY, PositionZ, Rotation, ScaleX, ScaleY,
    ColorR, ColorG, ColorB, ColorA, Active, SpriteFrame
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationCurve {
    std::string path;  // "" the animated object itself, "a/b" a descendant
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // by time

    // Linear between keys, held before the first and after the last; the active flag and the
    // sprite frame step from key to key.
    float Evaluate(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationCurve> curves;

    AnimationCurve& Curve(std::string path, AnimProperty property);
    // A key on a curve, made on first use; keeps the keys in time order.
    AnimationClip& Key(std::string path, AnimProperty property, float time, float value);
};

}  // namespace engine
