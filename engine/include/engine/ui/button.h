// A pressable button: a press and a release over it is a click; listeners run in the order added.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override;
    void OnSubmit() override { Press(); }
    // Presses it from code, as a click would (when interactable).
    void Press();
};

// Toggles between on and off on every click; shows its check graphic while on.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);

    void OnEnable() override;
    void OnPointerClick(const PointerEventData&) override;
    void OnSubmit() override;

private:
    bool isOn_ = true;
};

}  // namespace engine
