#include "race/touch_buttons.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/flow/desktop_config.h"

namespace {

// A touch once seen stays seen: the same player plays on with his fingers.
bool& TouchSeen() {
    static bool seen = false;
    return seen;
}

bool Wanted() {
    if (engine::Engine::Get().input().lastDevice() == engine::InputDevice::Touch) TouchSeen() = true;
    return TouchSeen() || DesktopConfig::instance().settings().showTouchButtons;
}

}  // namespace

void TouchButtons::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    Apply(Wanted());
}

void TouchButtons::Update() {
    if (const bool want = Wanted(); want != shown_) Apply(want);
}

void TouchButtons::Apply(bool show) {
    shown_ = show;
    if (!group_) return;
    group_->alpha = show ? 1.0f : 0.0f;
    group_->blocksRaycasts = show;
}
