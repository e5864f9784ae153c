// A small state machine over an Animation's clips: states play a clip, transitions fire when
// every condition on the named bool, int and float parameters holds.
#pragma once

#include "engine/core/component.h"

#include <cstddef>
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

// A parameter's name interned on one animator; stays valid for that animator's life.
struct AnimatorParameter {
    int index = -1;
};

class Animator : public Component {
public:
    // Read at Start, where every name in them is bound to a state or a parameter.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    // The same parameter for the same name, made on first use; per-frame callers keep it.
    AnimatorParameter Parameter(std::string_view name);

    void SetBool(AnimatorParameter p, bool value) { Set(p, value ? 1.0f : 0.0f); }
    void SetInteger(AnimatorParameter p, int value) { Set(p, static_cast<float>(value)); }
    void SetFloat(AnimatorParameter p, float value) { Set(p, value); }
    bool GetBool(AnimatorParameter p) const { return Get(p) != 0.0f; }
    int GetInteger(AnimatorParameter p) const { return static_cast<int>(Get(p)); }
    float GetFloat(AnimatorParameter p) const { return Get(p); }

    // By name, for code that sets a parameter once in a while.
    void SetBool(std::string_view name, bool value) { SetBool(Parameter(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(Parameter(name), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Parameter(name), value); }
    bool GetBool(std::string_view name) const { return Get(Find(name)) != 0.0f; }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(Find(name))); }
    float GetFloat(std::string_view name) const { return Get(Find(name)); }

    // Empty before the first state.
    const std::string& currentState() const;
    // Enters a state now and plays its clip from the start; an unknown name changes nothing.
    void Play(std::string_view state);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // States by index into `states`; a name no state has is kept apart from "no state yet".
    static constexpr int kNoState = -1;
    static constexpr int kUnknownState = -2;
    static constexpr int kAnyState = -3;

    struct BoundCondition {
        AnimatorParameter parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct BoundTransition {
        int from = kAnyState;
        int to = kUnknownState;
        std::size_t firstCondition = 0;
        std::size_t conditionCount = 0;
    };

    AnimatorParameter Find(std::string_view name) const;
    void Set(AnimatorParameter p, float value);
    float Get(AnimatorParameter p) const;
    int StateIndex(std::string_view name) const;
    void Bind();
    bool Holds(const BoundCondition& c) const;
    void Enter(int state);

    Animation* animation_ = nullptr;
    std::vector<std::string> parameterNames_;
    std::vector<float> parameterValues_;  // by parameter index
    std::vector<BoundTransition> boundTransitions_;
    std::vector<BoundCondition> boundConditions_;
    int current_ = kNoState;
};

}  // namespace engine
