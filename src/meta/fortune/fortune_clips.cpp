/*
 * Builds keyframed clips in code and attaches them to objects of the fortune screen. Each builder
 * takes an Animation on unscaled time from Host, fills a clip with keys and hands it over with
 * AddClip. A key's path names a child, or the object itself when empty. The builders return the
 * component, and playing it is left to the caller.
 */
#include "meta/fortune/fortune_clips.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "meta/fortune/fortune_view.h"

#include <initializer_list>

namespace fortune_clips {

namespace {

using engine::AnimProperty;

// Adds another Animation at each call, so the four Prize clips of one object can share a clip
// name, each on a component of its own.
engine::Animation* Host(engine::GameObject& object) {
    auto* animation = object.AddComponent<engine::Animation>();
    animation->unscaledTime = true;
    return animation;
}

engine::AnimationClip Clip(const char* name, float length, bool loop = false) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

struct ScaleKey {
    float time, x, y;
};

// Writes both scale curves from one list, which keeps the x and y keys at the same times.
void Scales(engine::AnimationClip& clip, const std::string& path, std::initializer_list<ScaleKey> keys) {
    for (const ScaleKey& k : keys)
        clip.Key(path, AnimProperty::ScaleX, k.time, k.x).Key(path, AnimProperty::ScaleY, k.time, k.y);
}

}  // namespace

engine::Animation* EatCandy(engine::GameObject& creature, engine::Vec2 from) {
    engine::Animation* animation = Host(creature);
    engine::AnimationClip clip = Clip(FortuneView::kClip, 1.5f);
    // The mouth is a little below the creature's middle.
    clip.Key("Candy", AnimProperty::Active, 0, 1).Key("Candy", AnimProperty::Active, 1.0f, 0);
    clip.Key("Candy", AnimProperty::PositionX, 0, from.x).Key("Candy", AnimProperty::PositionX, 0.9f, 0);
    // The middle key bends the flight into an arc: from a height of 192 the candy passes 192 * 0.4
    // + 90 = 166.8 halfway, then drops to the mouth at -18.
    clip.Key("Candy", AnimProperty::PositionY, 0, from.y)
        .Key("Candy", AnimProperty::PositionY, 0.45f, from.y * 0.4f + 90)
        .Key("Candy", AnimProperty::PositionY, 0.9f, -18);
    Scales(clip, "Candy", {{0, 1, 1}, {0.9f, 0.5f, 0.5f}});
    // The gulp: a squash and two smaller rebounds.
    Scales(clip, "",
           {{0, 1, 1}, {0.9f, 1, 1}, {1.05f, 1.15f, 0.85f}, {1.2f, 0.92f, 1.1f}, {1.35f, 1.05f, 0.96f}, {1.5f, 1, 1}});
    animation->AddClip(std::move(clip));
    return animation;
}

engine::Animation* Rock(engine::GameObject& object) {
    engine::Animation* animation = Host(object);
    engine::AnimationClip clip = Clip(FortuneView::kClip, 0.8f, true);
    // The first and last keys are equal, so the loop joins without a jump.
    clip.Key("", AnimProperty::Rotation, 0, 0)
        .Key("", AnimProperty::Rotation, 0.2f, 8)
        .Key("", AnimProperty::Rotation, 0.6f, -8)
        .Key("", AnimProperty::Rotation, 0.8f, 0);
    animation->AddClip(std::move(clip));
    // At rest it stands straight.
    animation->Sample(FortuneView::kClip, 0);
    return animation;
}

engine::Animation* Flash(engine::GameObject& object) {
    engine::Animation* animation = Host(object);
    engine::AnimationClip clip = Clip(FortuneView::kClip, 0.6f);
    // Alpha is 0 at both ends, so the flash is invisible once finished and also when sampled back
    // to time 0.
    clip.Key("", AnimProperty::ColorA, 0, 0).Key("", AnimProperty::ColorA, 0.15f, 1).Key("", AnimProperty::ColorA, 0.6f, 0);
    Scales(clip, "", {{0, 0.9f, 0.9f}, {0.6f, 1.08f, 1.08f}});
    animation->AddClip(std::move(clip));
    return animation;
}

engine::Animation* Blink(engine::GameObject& object) {
    engine::Animation* animation = Host(object);
    engine::AnimationClip clip = Clip(FortuneView::kClip, 1.5f);
    // Fades in from 0, 0.5 and 1 s, peaking 0.15 s later each time. The key after the loop closes
    // the third fade.
    for (int i = 0; i < 3; ++i) {
        const float t = 0.5f * static_cast<float>(i);
        clip.Key("", AnimProperty::ColorA, t, 0).Key("", AnimProperty::ColorA, t + 0.15f, 1);
    }
    clip.Key("", AnimProperty::ColorA, 1.5f, 0);
    animation->AddClip(std::move(clip));
    return animation;
}

engine::Animation* Prize(engine::GameObject& object, const std::array<std::string, 4>& icons, std::size_t shown) {
    engine::Animation* animation = Host(object);
    engine::AnimationClip clip = Clip(FortuneView::kClip, 1.8f);
    // All four icons get a key, not just the shown one, because the clip of an earlier prize may
    // have left another icon active.
    for (std::size_t i = 0; i < icons.size(); ++i) clip.Key(icons[i], AnimProperty::Active, 0, i == shown ? 1.0f : 0.0f);
    Scales(clip, "", {{0, 0, 0}, {0.25f, 1.25f, 1.25f}, {0.4f, 1, 1}, {1.5f, 1, 1}, {1.8f, 0, 0}});
    animation->AddClip(std::move(clip));
    return animation;
}

engine::Animation* Lamps(engine::GameObject& ring) {
    engine::Animation* animation = Host(ring);
    // One step is the pitch of two bulbs: the colours seem to run round the rim.
    engine::AnimationClip turn = Clip(FortuneView::kLampRotation, 0.3f, true);
    turn.Key("", AnimProperty::Rotation, 0, 0).Key("", AnimProperty::Rotation, 0.3f, -45);
    animation->AddClip(std::move(turn));
    engine::AnimationClip win = Clip(FortuneView::kLampWin, 1.6f);
    // The turning clip can be cut off anywhere between 0 and -45 degrees, so the win clip sets the
    // ring straight first.
    win.Key("", AnimProperty::Rotation, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const float t = 0.4f * static_cast<float>(i);
        win.Key("", AnimProperty::ColorA, t, 1).Key("", AnimProperty::ColorA, t + 0.2f, 0.35f);
    }
    win.Key("", AnimProperty::ColorA, 1.6f, 1);
    animation->AddClip(std::move(win));
    return animation;
}

}  // namespace fortune_clips
