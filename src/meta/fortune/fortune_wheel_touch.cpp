/*
 * Passes presses, drags and releases to the wheel and plain clicks to its screen, and ignores the
 * event when the reference gives null.
 */
#include "meta/fortune/fortune_wheel_touch.h"

#include "meta/fortune/fortune.h"
#include "meta/fortune/fortune_view.h"

void FortuneWheelTouch::OnPointerDown(const engine::PointerEventData& event) {
    if (Fortune* wheel = fortune.Get()) wheel->TouchBegin(event);
}

void FortuneWheelTouch::OnDrag(const engine::PointerEventData& event) {
    if (Fortune* wheel = fortune.Get()) wheel->TouchMove(event);
}

// Every press ends here, dragged or not, so that no drag is left open.
void FortuneWheelTouch::OnPointerUp(const engine::PointerEventData& event) {
    if (Fortune* wheel = fortune.Get()) wheel->TouchEnd(event);
}

void FortuneWheelTouch::OnPointerClick(const engine::PointerEventData& event) {
    // Without this test, letting go after a drag could spin the wheel as a click too.
    if (event.dragging) return;
    if (FortuneView* screen = view.Get()) screen->FakeSpin();
}
