/*
 * Keeps the interactable, hover, press and focus state of a control and shows it as a tint on a
 * graphic. The handlers and setters change their flags and then call UpdateTint, which picks the
 * colour afresh from the whole state.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    // Cleared so that a press or hover does not outlast the disabling.
    pressed_ = hovered_ = false;
    UpdateTint();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // The hover flag stays, since the pointer may still be over the control when it is switched
    // back on.
    if (!on) pressed_ = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // One enabled group that is not interactable, on this object or any ancestor, is enough to
    // block the control.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable) return false;
    return true;
}

void Selectable::UpdateTint() {
    if (!targetGraphic) return;
    // The order of the tests sets the priority: disabled beats pressed, and pressed beats
    // highlighted.
    Color c = colors.normal;
    if (!IsInteractable())
        c = colors.disabled;
    else if (isPressed())
        c = colors.pressed;
    else if (isHighlighted())
        c = colors.highlighted;
    targetGraphic->SetTint(c);
}

void Selectable::SetFocusMarked(bool on) {
    focusMarked_ = on;
    UpdateTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    UpdateTint();
    // The keys go on from where the pointer was.
    if (EventSystem* events = EventSystem::current()) events->focus().PointerEntered(*this);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Cleared without asking IsInteractable, so a control blocked in mid-press does not stay
    // pressed.
    pressed_ = false;
    UpdateTint();
}

}  // namespace engine
