// Plays named clips on its object: forwards or backwards, at a speed, from a time; samples poses.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_binding.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    // The clip played when the object becomes active; empty: none.
    std::string playAutomatically;
    // Frame time unaffected by the time scale (interface panels move during a pause).
    bool unscaledTime = false;

    AnimationClip* clip(std::string_view name);
    // Binds the clip's curves to this object's hierarchy as it stands; they are bound again
    // only once that hierarchy changes.
    AnimationClip& AddClip(AnimationClip clip);

    // From the start forwards; false when there is no such clip.
    bool Play(std::string_view name);
    // From the end backwards.
    bool PlayBackward(std::string_view name);
    void Stop();

    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    const std::string& currentClip() const;

    float time() const { return time_; }
    // Moves the playing (or last played) clip to a time and shows that pose.
    void SetTime(float t);
    // Negative plays backwards.
    float speed = 1.0f;

    // Shows a clip's pose at a time without playing it.
    bool Sample(std::string_view name, float time);

    // Raised with the clip's name when a clip that does not loop reaches its end.
    Event<const std::string&> onFinished;

    void OnEnable() override;
    void Update() override;

private:
    int Find(std::string_view name) const;
    void Pose(int clip, float time);
    std::vector<ClipBinding> bindings_;  // by clip index
    int playing_ = -1;
    int last_ = -1;
    float time_ = 0;
};

}  // namespace engine
