// The race's controls until the HUD's buttons take them over: Space or Up jumps, Ctrl or Right
// holds fire; a press on the left half of the screen jumps, on the right half holds fire.
#pragma once

#include "engine/core/component.h"

class RaceLogic;

class RaceControls : public engine::Component {
public:
    // Presses on the screen halves; off while the HUD's own buttons take the pointer.
    bool pointerControls = true;
    void Update() override;
    void OnDisable() override;

private:
    RaceLogic* Race();
    bool FireHeld() const;
    bool JumpPressed() const;

    bool fireHeld_ = false;
};
