// A value between a minimum and a maximum, set by pressing or dragging along the slider's width
// (or height); the fill stretches to the value and the handle sits at it.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool WantsDrag() const override { return true; }
    // Arrows along the slider step it by one whole number, or a tenth of its range.
    bool OnMove(MoveDirection step) override;

private:
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
