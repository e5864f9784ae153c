#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"

namespace engine {

float Animator::Param(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0f : it->second;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const float v = Param(c.parameter);
    switch (c.mode) {
        case ConditionMode::If: return v != 0.0f;
        case ConditionMode::IfNot: return v == 0.0f;
        case ConditionMode::Greater: return v > c.threshold;
        case ConditionMode::Less: return v < c.threshold;
        case ConditionMode::Equals: return v == c.threshold;
        case ConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::Play(std::string_view state) {
    for (const AnimatorState& s : states) {
        if (s.name != state) continue;
        current_ = s.name;
        if (!animation_) animation_ = gameObject().GetComponent<Animation>();
        if (animation_) {
            animation_->speed = s.speed;
            animation_->Play(s.clip);
        }
        return;
    }
}

void Animator::Start() {
    animation_ = gameObject().GetComponent<Animation>();
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::OnEnable() {
    if (!current_.empty()) Play(current_);
}

void Animator::Update() {
    for (const AnimatorTransition& t : transitions) {
        if (t.to == current_ || (t.from != "*" && t.from != current_)) continue;
        bool all = true;
        for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
        if (all) {
            Play(t.to);
            return;
        }
    }
}

// A stopped animator holds its pose: the clip stops with it.
void Animator::OnDisable() {
    if (animation_) animation_->Stop();
}

}  // namespace engine
