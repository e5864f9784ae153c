/*
 * Holds a number within a range and lets pointer and keys change it, on top of Selectable's state.
 * The pointer's place along the rect becomes a fraction for SetNormalizedValue, while key steps go
 * to SetValue, which limits the number, refreshes the visuals and raises the change event.
 * UpdateVisuals shows the value purely through the anchors of the fill and the handle.
 */
#include "engine/ui/slider.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float v, bool notify) {
    // minValue may be the larger one, and std::clamp needs its bounds in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Rounding comes after the clamp, so the result stays in range when both bounds are whole.
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Refreshed even for an unchanged value, as the range or direction may have changed; only the
    // event depends on `changed`.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // This works for a reversed range too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float t = normalizedValue();
    if (fillRect) {
        // Starts from the full track, then moves one edge on the slider's axis. At t = 0.25 a
        // right-to-left fill spans 0.75 to 1.
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {1, 1};
        float& lo = horizontal ? fillRect->anchorMin.x : fillRect->anchorMin.y;
        float& hi = horizontal ? fillRect->anchorMax.x : fillRect->anchorMax.y;
        if (reversed)
            lo = 1.0f - t;
        else
            hi = t;
    }
    if (handleRect) {
        const float at = reversed ? 1.0f - t : t;
        // Both anchors meet in one point, so the handle keeps the size in its sizeDelta and only
        // its place changes.
        handleRect->anchorMin = handleRect->anchorMax = horizontal ? Vec2{at, 0.5f} : Vec2{0.5f, at};
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    const Vec2 local = rt->ScreenToLocal(screen);
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // The rect starts at minus its pivot's share, hence the subtraction: 200 wide with a centred
    // pivot starts at -100, so a pointer at 50 gives 150 / 200 = 0.75. A rect without extent gives
    // 0.
    float t = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The base marks the press first, then the value jumps to the pressed point.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

bool Slider::OnMove(MoveDirection step) {
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float sign = 0;
    if (horizontal && (step == MoveDirection::Left || step == MoveDirection::Right))
        sign = step == MoveDirection::Right ? 1.0f : -1.0f;
    else if (!horizontal && (step == MoveDirection::Down || step == MoveDirection::Up))
        sign = step == MoveDirection::Up ? 1.0f : -1.0f;
    // False means the step was not used, as when it runs across the slider. A step along it
    // returns true even at the end of the range.
    if (sign == 0 || !IsInteractable()) return false;
    if (reversed) sign = -sign;
    // A tenth of the range, so 0 to 50 moves by 5, or one whole unit.
    const float amount = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + sign * amount);
    return true;
}

}  // namespace engine
