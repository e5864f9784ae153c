#include "race/i_gui_controlls_messenger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "race/race_tape.h"

void IGUIControllsMessenger::BindButtons() {
    if (auto* b = buttonJump.Get()) b->on = [this] { Jump(); };
    if (auto* b = buttonFire.Get()) {
        b->on = [this] { Fire(); };
        b->off = [this] { FireOff(); };
    }
    if (auto* b = buttonRestore.Get()) b->on = [this] { Restore(); };
    if (auto* b = buttonBerserker.Get()) b->on = [this] { Berserker(); };
}

void IGUIControllsMessenger::InitControlls(Action fire, Action fireOff, Action jump) {
    if (init) {
        engine::Log::Info("{} already is inited but you try do that!", gameObject().name());
        return;
    }
    init = true;
    onFire = std::move(fire);
    offFire = std::move(fireOff);
    onJump = std::move(jump);
}

void IGUIControllsMessenger::Jump() {
    if (!RaceTape::Pass(RaceAction::Jump)) return;
    onJump();
    OnJumpButtonClicked.Raise();
}

void IGUIControllsMessenger::Fire() {
    if (!RaceTape::Pass(RaceAction::FireOn)) return;
    onFire();
    OnFireButtonClicked.Raise();
}

void IGUIControllsMessenger::FireOff() {
    if (RaceTape::Pass(RaceAction::FireOff)) offFire();
}

void IGUIControllsMessenger::SetFireButtonState(bool enabled) {
    if (enabled == l) return;
    l = enabled;
    if (auto* b = buttonFire.Get()) b->Set(enabled ? IGUIControllsButton::Type::Normal : IGUIControllsButton::Type::Disabled);
}

void IGUIControllsMessenger::SetJumpButtonState(bool enabled) {
    if (enabled == r) return;
    r = enabled;
    if (auto* b = buttonJump.Get()) b->Set(enabled ? IGUIControllsButton::Type::Normal : IGUIControllsButton::Type::Disabled);
}

void IGUIControllsMessenger::SetAllButtonsState(bool enabled) {
    SetFireButtonState(enabled);
    SetJumpButtonState(enabled);
}

void IGUIControllsMessenger::Show() {
    for (auto* b : {buttonJump.Get(), buttonFire.Get(), buttonRestore.Get(), buttonBerserker.Get()})
        if (b) b->Show();
}

void IGUIControllsMessenger::Hide() {
    for (auto* b : {buttonJump.Get(), buttonFire.Get(), buttonRestore.Get(), buttonBerserker.Get()})
        if (b) b->Hide();
}
