/*
 * Drives a sibling Animation as a state machine: callers set numeric parameters, and Update enters
 * the target of the first transition whose conditions hold. Bind turns the names in transitions
 * into indices, so it has to run again before changes to states or transitions take effect.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"

#include <algorithm>

namespace engine {

AnimatorParameter Animator::Find(std::string_view name) const {
    auto it = std::find(parameterNames_.begin(), parameterNames_.end(), name);
    return {it == parameterNames_.end() ? -1 : static_cast<int>(it - parameterNames_.begin())};
}

// Registers an unknown name with value 0, keeping names and values parallel; Find only looks it up
// and gives -1.
AnimatorParameter Animator::Parameter(std::string_view name) {
    if (AnimatorParameter found = Find(name); found.index >= 0) return found;
    parameterNames_.emplace_back(name);
    parameterValues_.push_back(0.0f);
    return {static_cast<int>(parameterNames_.size() - 1)};
}

void Animator::Set(AnimatorParameter p, float value) {
    if (p.index >= 0 && static_cast<std::size_t>(p.index) < parameterValues_.size())
        parameterValues_[static_cast<std::size_t>(p.index)] = value;
}

float Animator::Get(AnimatorParameter p) const {
    if (p.index < 0 || static_cast<std::size_t>(p.index) >= parameterValues_.size()) return 0.0f;
    return parameterValues_[static_cast<std::size_t>(p.index)];
}

int Animator::StateIndex(std::string_view name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    if (it != states.end()) return static_cast<int>(it - states.begin());
    // An empty name stands for "no state yet", as the current state is before the first.
    return name.empty() ? kNoState : kUnknownState;
}

void Animator::Bind() {
    boundTransitions_.clear();
    boundConditions_.clear();
    for (const AnimatorTransition& t : transitions) {
        // Conditions of all transitions share one array, and each transition keeps its start and
        // count: two transitions with 2 and 3 conditions get (0, 2) and (2, 3). The start is taken
        // before its conditions are appended.
        BoundTransition bound{t.from == "*" ? kAnyState : StateIndex(t.from), StateIndex(t.to),
                              boundConditions_.size(), t.conditions.size()};
        for (const AnimatorCondition& c : t.conditions)
            boundConditions_.push_back({Parameter(c.parameter), c.mode, c.threshold});
        boundTransitions_.push_back(bound);
    }
}

bool Animator::Holds(const BoundCondition& c) const {
    const float v = Get(c.parameter);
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

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 && static_cast<std::size_t>(current_) < states.size()
               ? states[static_cast<std::size_t>(current_)].name
               : none;
}

void Animator::Play(std::string_view state) { Enter(StateIndex(state)); }

// Ignores an index outside states, which leaves the current state and clip untouched. Entering the
// current state again restarts its clip.
void Animator::Enter(int state) {
    if (state < 0 || static_cast<std::size_t>(state) >= states.size()) return;
    const AnimatorState& s = states[static_cast<std::size_t>(state)];
    current_ = state;
    // Play may come before Start, so the component is looked up here too; without one the state
    // still changes.
    if (!animation_) animation_ = gameObject().GetComponent<Animation>();
    if (animation_) {
        animation_->speed = s.speed;
        animation_->Play(s.clip);
    }
}

void Animator::Start() {
    animation_ = gameObject().GetComponent<Animation>();
    Bind();
    // A state chosen before Start wins over the default.
    if (current_ == kNoState && !defaultState.empty()) Play(defaultState);
}

// OnDisable stopped the clip but kept current_, so enabling again plays that state from its
// beginning.
void Animator::OnEnable() {
    if (current_ >= 0) Enter(current_);
}

void Animator::Update() {
    for (const BoundTransition& t : boundTransitions_) {
        // Skipping transitions into the current state keeps a "*" transition from restarting its
        // clip every frame while its conditions hold.
        if (t.to == current_ || (t.from != kAnyState && t.from != current_)) continue;
        // A transition without conditions fires as soon as its source state matches.
        bool all = true;
        for (std::size_t i = 0; i < t.conditionCount; ++i) all = all && Holds(boundConditions_[t.firstCondition + i]);
        if (all) {
            Enter(t.to);
            // At most one transition is taken per update, so order in the list is priority.
            return;
        }
    }
}

// A stopped animator holds its pose: the clip stops with it.
void Animator::OnDisable() {
    if (animation_) animation_->Stop();
}

}  // namespace engine
