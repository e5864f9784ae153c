#include "race/i_gui_controlls_button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"

namespace {

// A finger sliding onto the button presses it; a mouse only while its button is down.
bool PointerHeld(int pointerId) {
    const engine::Input& input = engine::Engine::Get().input();
    if (pointerId < 0) return input.GetMouseButton(0);
    for (const engine::Touch& t : input.touches())
        if (t.fingerId == pointerId) return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    return false;
}

constexpr engine::Color kNormal{1, 1, 1, 1};
constexpr engine::Color kPressed{0.75f, 0.75f, 0.75f, 1};
constexpr engine::Color kDisabled{0.6f, 0.6f, 0.6f, 0.45f};

}  // namespace

void IGUIControllsButton::OnPointerEnter(const engine::PointerEventData& e) {
    if (PointerHeld(e.pointerId)) Press();
}

void IGUIControllsButton::Press() {
    if (type == Type::Pressed || type == Type::Disabled) return;
    type = Type::Pressed;
    Tint();
    on();
}

void IGUIControllsButton::Release() {
    if (type == Type::Normal || type == Type::Disabled) return;
    if (isLateDisable) {
        isLateDisable = false;
        Disable();
        engine::Log::Info("Work!!!");
        return;
    }
    type = Type::Normal;
    Tint();
    off();
}

void IGUIControllsButton::Disable() {
    type = Type::Disabled;
    Tint();
    off();
}

void IGUIControllsButton::Set(Type state) {
    switch (state) {
    case Type::Disabled:
        if (type == Type::Pressed) isLateDisable = true;
        else Disable();
        break;
    case Type::Pressed:
        type = Type::Pressed;
        Tint();
        on();
        break;
    case Type::Normal:
        isLateDisable = false;
        type = Type::Normal;
        Tint();
        off();
        break;
    }
}

void IGUIControllsButton::Show() { gameObject().SetActive(true); }
void IGUIControllsButton::Hide() { gameObject().SetActive(false); }

// A hidden button cannot be let go by a finger any more: it lets go itself.
void IGUIControllsButton::OnDisable() { Release(); }

void IGUIControllsButton::Tint() {
    engine::Graphic* graphic = gameObject().GetComponent<engine::Graphic>();
    if (!graphic) return;
    graphic->SetTint(type == Type::Pressed ? kPressed : type == Type::Disabled ? kDisabled : kNormal);
}
