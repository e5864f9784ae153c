// A race control held by a finger (jump, fire): `on` when pressed, `off` when let go. A disable
// asked for while it is held waits for the release, so a held fire is never cut mid-press.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

#include <functional>

class IGUIControllsButton : public engine::Component, public engine::PointerHandler {
public:
    enum class Type { Normal = 1, Pressed = 2, Disabled = 3 };

    Type type = Type::Normal;
    std::function<void()> on = [] {};
    std::function<void()> off = [] {};
    bool isLateDisable = false;

    void Set(Type state);
    void Show();
    void Hide();

    void Press();
    void Release();

    void OnPointerDown(const engine::PointerEventData&) override { Press(); }
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData&) override { Release(); }
    void OnPointerExit(const engine::PointerEventData&) override { Release(); }
    void OnDisable() override;

private:
    void Disable();
    void Tint();
};
