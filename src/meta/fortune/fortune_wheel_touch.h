// The wheel's face under the pointer: a press, drag and release turn and fling the wheel; a click
// without a drag spins it as the spin button does.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

class Fortune;
class FortuneView;

class FortuneWheelTouch : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<Fortune> fortune;
    engine::Ref<FortuneView> view;

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;
};
