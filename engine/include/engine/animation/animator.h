// A small state machine over an Animation's clips: states play a clip, transitions fire when
// every condition on the named bool, int and float parameters holds.
#pragma once

#include "engine/core/component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation;

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // "*": from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1.0f;
};

class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    void SetBool(std::string_view name, bool value) { params_[std::string(name)] = value ? 1.0f : 0.0f; }
    void SetInteger(std::string_view name, int value) { params_[std::string(name)] = static_cast<float>(value); }
    void SetFloat(std::string_view name, float value) { params_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const { return Param(name) != 0.0f; }
    int GetInteger(std::string_view name) const { return static_cast<int>(Param(name)); }
    float GetFloat(std::string_view name) const { return Param(name); }

    const std::string& currentState() const { return current_; }
    // Enters a state now and plays its clip from the start.
    void Play(std::string_view state);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float Param(std::string_view name) const;
    bool Holds(const AnimatorCondition& c) const;
    Animation* animation_ = nullptr;
    std::map<std::string, float, std::less<>> params_;
    std::string current_;
};

}  // namespace engine
