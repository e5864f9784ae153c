// Points at the revive button the first time it shows: the game stops and the button pulses
// until it is pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
class Button;
class FocusScope;
class GameObject;
}  // namespace engine

class TutorialRevive : public engine::Component {
public:
    static constexpr float kPulseStep = 0.01f;
    static constexpr float kPulseGrowth = 1.14f;

    engine::Button* revive = nullptr;
    engine::Animation* reviveAnim = nullptr;
    engine::GameObject* back = nullptr;
    engine::GameObject* window = nullptr;
    // Holds keys and the pad on the revive button while the game stands: Return, Space or A take it.
    engine::FocusScope* scope = nullptr;

    void Start() override;

private:
    engine::Routine WaitForButton();
    engine::Routine Pulse();
    void Close();

    engine::RoutineId animate{};
    engine::Subscription click_;
};
