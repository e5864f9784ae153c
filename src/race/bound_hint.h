// A lesson's caption that names the control for the device the player last used: "Tap to
// jump!" after a touch or the mouse, "Press Space to jump!" on a keyboard, "Press A to jump!"
// on a pad, with whatever the player bound.
#pragma once

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "game/flow/control_bindings.h"

#include <string>

namespace engine {
class Text;
}

class BoundHint : public engine::Component {
public:
    engine::Text* text = nullptr;
    ControlAction action = ControlAction::Jump;
    std::string tapKey;    // "TAP TO JUMP"
    std::string boundKey;  // "PRESS * TO JUMP": the star is the key or button

    void Start() override;
    void Update() override;

private:
    void Relabel();

    engine::InputDevice device_ = engine::InputDevice::Touch;
    ActionBinding binding_;
    bool labelled_ = false;
};
