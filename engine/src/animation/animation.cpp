/*
 * Runs one clip at a time on a game object: Play picks it, Update advances the shared time and
 * poses the object from it, and onFinished is raised when a non-looping clip reaches its end. A
 * negative playing_ means nothing runs, while last_ keeps the most recent clip so that SetTime can
 * still pose it after a stop.
 */
#include "engine/animation/animation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {

int Animation::Find(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimationClip* Animation::clip(std::string_view name) {
    const int i = Find(name);
    return i < 0 ? nullptr : &clips[static_cast<std::size_t>(i)];
}

AnimationClip& Animation::AddClip(AnimationClip c) {
    clips.push_back(std::move(c));
    bindings_.resize(clips.size());
    bindings_.back().Bind(clips.back(), gameObject());
    return clips.back();
}

void Animation::Pose(int clip, float time) {
    const auto i = static_cast<std::size_t>(clip);
    // Slots in bindings_ match clips by index, and clips can grow without AddClip, so missing
    // slots are made before indexing.
    if (bindings_.size() < clips.size()) bindings_.resize(clips.size());
    SampleClip(clips[i], gameObject(), bindings_[i], time);
}

bool Animation::Play(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Log::Warning("animation clip \"{}\" not found on \"{}\"", name, gameObject().name());
        return false;
    }
    playing_ = last_ = i;
    if (speed < 0) speed = -speed;
    time_ = 0;
    Pose(i, time_);
    return true;
}

// Play makes speed positive and rewinds, so the sign and the start time must be set after it:
// speed 2 on a 1.5 s clip becomes -2 from 1.5.
bool Animation::PlayBackward(std::string_view name) {
    if (!Play(name)) return false;
    speed = -std::fabs(speed);
    time_ = clips[static_cast<std::size_t>(playing_)].length;
    Pose(playing_, time_);
    return true;
}

void Animation::Stop() { playing_ = -1; }

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips[static_cast<std::size_t>(playing_)].name == name;
}

const std::string& Animation::currentClip() const {
    static const std::string none;
    const int i = playing_ >= 0 ? playing_ : last_;
    return i >= 0 ? clips[static_cast<std::size_t>(i)].name : none;
}

void Animation::SetTime(float t) {
    time_ = t;
    const int i = playing_ >= 0 ? playing_ : last_;
    if (i >= 0) Pose(i, time_);
}

// Leaves playing_ alone, but a running clip carries on from t because time_ is shared.
bool Animation::Sample(std::string_view name, float t) {
    const int i = Find(name);
    if (i < 0) return false;
    last_ = i;
    time_ = t;
    Pose(i, t);
    return true;
}

void Animation::OnEnable() {
    if (!playAutomatically.empty()) Play(playAutomatically);
}

void Animation::Update() {
    if (playing_ < 0) return;
    const AnimationClip& c = clips[static_cast<std::size_t>(playing_)];
    const float dt = unscaledTime ? GameTime().unscaledDeltaTime : GameTime().deltaTime;
    time_ += dt * speed;
    bool finished = false;
    if (c.loop && c.length > 0) {
        // fmod keeps the sign, so with length 2 a time of 2.5 becomes 0.5, while -0.5 needs the
        // length added to give 1.5.
        time_ = std::fmod(time_, c.length);
        if (time_ < 0) time_ += c.length;
    } else if (time_ >= c.length && speed > 0) {
        time_ = c.length;
        finished = true;
    } else if (time_ <= 0 && speed < 0) {
        time_ = 0;
        finished = true;
    }
    Pose(playing_, time_);
    if (finished) {
        // Cleared before the event, so a handler that starts another clip is not undone.
        playing_ = -1;
        onFinished.Raise(c.name);
    }
}

}  // namespace engine
