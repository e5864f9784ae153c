#include "race/race_controls.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "game/flow/desktop_config.h"
#include "game/flow/game.h"
#include "race/gui_logic.h"
#include "race/i_gui_container.h"
#include "race/i_gui_controlls_messenger.h"
#include "race/race_logic.h"
#include "race/race_tape.h"
#include "race/touch_buttons.h"

namespace {

bool OnRightHalf(engine::Vec2 p) {
    return p.x >= 0.5f * static_cast<float>(engine::Engine::Get().application().screenWidth);
}

// Keys go through the HUD's buttons once they are up, so that whatever listens to the buttons hears them too.
IGUIControllsMessenger* HudControls() {
    GUILogic* gui = GUILogic::instance();
    IGUIContainer* container = gui ? gui->igui_container.Get() : nullptr;
    IGUIControllsMessenger* controls = container ? container->interface_Controls.Get() : nullptr;
    return controls && controls->isInited() ? controls : nullptr;
}

bool OverInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverInterface();
}

}  // namespace

RaceLogic* RaceControls::Race() { return gameObject().GetComponent<RaceLogic>(); }

bool RaceControls::PointerControls() {
    if (pointerControls) return true;
    // With the thumb buttons hidden the screen's halves take the pointer again.
    if (!thumbs_.IsValid())
        if (IGUIControllsMessenger* hud = HudControls()) thumbs_ = hud->gameObject().GetComponent<TouchButtons>();
    const TouchButtons* thumbs = thumbs_.Get();
    return thumbs && !thumbs->shown() && !OverInterface();
}

bool RaceControls::FireHeld(bool pointer) const {
    const engine::Input& input = engine::Engine::Get().input();
    if (DesktopConfig::instance().bindings().Held(ControlAction::Fire, input)) return true;
    if (!pointer) return false;
    if (input.GetMouseButton(0) && OnRightHalf(input.mousePosition())) return true;
    for (const engine::Touch& t : input.touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled && OnRightHalf(t.position))
            return true;
    return false;
}

bool RaceControls::JumpPressed(bool pointer) const {
    const engine::Input& input = engine::Engine::Get().input();
    if (DesktopConfig::instance().bindings().Pressed(ControlAction::Jump, input)) return true;
    if (!pointer) return false;
    if (input.GetMouseButtonDown(0) && !OnRightHalf(input.mousePosition())) return true;
    for (const engine::Touch& t : input.touches())
        if (t.phase == engine::TouchPhase::Began && !OnRightHalf(t.position)) return true;
    return false;
}

void RaceControls::Update() {
    // A replay's controls come from its tape, right where the keys would be read.
    if (!RaceTape::LiveInput()) return RaceTape::FeedUpdate();
    RaceLogic* race = Race();
    if (!race) return;
    const bool racing = Game::currentState() == gameState::Race;
    // A held button acts once when it goes down and lets go once when it comes up.
    const bool pointer = racing && PointerControls();
    const bool held = racing && FireHeld(pointer);
    const bool jump = racing && JumpPressed(pointer);
    if (held == fireHeld_ && !jump) return;
    IGUIControllsMessenger* hud = HudControls();
    if (held && !fireHeld_) hud ? hud->Fire() : race->onFire();
    if (!held && fireHeld_) hud ? hud->FireOff() : race->offFire();
    fireHeld_ = held;
    if (jump) hud ? hud->Jump() : race->onJump();
}

void RaceControls::OnDisable() {
    if (!fireHeld_) return;
    fireHeld_ = false;
    if (RaceLogic* race = Race()) race->offFire();
}
