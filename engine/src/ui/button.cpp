/*
 * Turns clicks and submits into events: a button raises onClick, while a toggle flips its state,
 * switches its graphic and raises onValueChanged.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != isOn_;
    // Stored before the event is raised, so handlers that read the toggle see the new state.
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
    if (changed && notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEventData&) { OnSubmit(); }

void Toggle::OnSubmit() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
