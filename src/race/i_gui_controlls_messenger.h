// The race's touch controls: jump, fire and the two booster buttons, bound once to the race's
// control actions.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "race/i_gui_controlls_button.h"

#include <functional>

class IGUIControllsMessenger : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<IGUIControllsButton> buttonJump, buttonFire, buttonRestore, buttonBerserker;
    engine::Event<> OnJumpButtonClicked;
    engine::Event<> OnFireButtonClicked;

    Action onJump = [] {}, onFire = [] {}, offFire = [] {}, onRestore = [] {}, onBerserker = [] {};

    void InitControlls(Action fire, Action fireOff, Action jump);
    bool isInited() const { return init; }

    void Jump();
    void Fire();
    void FireOff();
    void Restore() { onRestore(); }
    void Berserker() { onBerserker(); }

    void SetFireButtonState(bool enabled);
    void SetJumpButtonState(bool enabled);
    void SetAllButtonsState(bool enabled);
    void Show();
    void Hide();

    // Points the buttons at this messenger; the HUD builder calls it once the buttons are set.
    void BindButtons();

private:
    bool init = false;
    bool l = true;
    bool r = true;
};
