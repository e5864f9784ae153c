// A clip's curves bound to the objects and components they write on one root: found once by
// path and found again only when something on or below the root is renamed, moved, added or
// removed.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class ColorTarget;
class GameObject;
class Image;
class SpriteRenderer;
struct AnimationClip;

struct CurveTarget {
    GameObject* object = nullptr;  // null: the path names nothing here and the curve is skipped
    ColorTarget* color = nullptr;  // for the colour curves
    SpriteRenderer* sprite = nullptr;  // for the sprite frame
    Image* image = nullptr;  // for the sprite frame
};

struct ClipBinding {
    std::vector<CurveTarget> targets;  // one per curve of the clip, in its order
    std::uint32_t version = 0;  // the root's hierarchy version when bound
    bool bound = false;

    bool HoldsFor(const AnimationClip& clip, const GameObject& root) const;
    void Bind(const AnimationClip& clip, GameObject& root);
};

// Writes the clip's pose at `time` onto `root` and its descendants, binding first when the
// binding no longer holds.
void SampleClip(const AnimationClip& clip, GameObject& root, ClipBinding& binding, float time);

}  // namespace engine
