// The race's controls: the bound jump and fire keys and pad buttons (Space or Up jumps, Ctrl or
// Right holds fire, unless the player bound others), and until the HUD's buttons take the
// pointer, a press on the left half of the screen jumps, on the right half holds fire.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class RaceLogic;
class TouchButtons;

class RaceControls : public engine::Component {
public:
    // Presses on the screen halves; off while the HUD's own buttons take the pointer.
    bool pointerControls = true;
    void Update() override;
    void OnDisable() override;

private:
    RaceLogic* Race();
    bool PointerControls();
    bool FireHeld(bool pointer) const;
    bool JumpPressed(bool pointer) const;

    engine::Ref<TouchButtons> thumbs_;
    bool fireHeld_ = false;
};
