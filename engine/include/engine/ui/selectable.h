// Base of the pressable widgets: interactable flag and a colour tint per state on a target graphic;
// what keyboard and gamepad focus can land on.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/move_direction.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
public:
    // The graphic tinted by state; the object's own graphic when not set.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);

    bool isPressed() const { return pressed_ && hovered_; }
    bool isHighlighted() const { return hovered_ || focusMarked_; }
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;

    // Return, Space or the pad's A while it has the focus.
    virtual void OnSubmit() {}
    // An arrow or the stick while it has the focus; true when it took the step itself (a picker
    // that steps its value), false to let the focus move on.
    virtual bool OnMove(MoveDirection) { return false; }
    // Shown with the focus mark: tinted as highlighted.
    void SetFocusMarked(bool on);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

protected:
    void UpdateTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool focusMarked_ = false;
};

}  // namespace engine
