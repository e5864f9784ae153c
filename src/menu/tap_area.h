// A patch of a screen that reports presses on it without being a button: the focus never lands
// on it (the hidden cheat button, the credits that a touch stops).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

class TapArea : public engine::Component, public engine::PointerHandler {
public:
    engine::Event<> onDown;

    void OnPointerDown(const engine::PointerEventData&) override { onDown.Raise(); }
};
