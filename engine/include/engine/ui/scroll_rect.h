// A scroll view: dragging moves its content inside the viewport; on release the content glides
// on with its velocity, slowing by the deceleration rate each second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Clamped };

class ScrollRect : public Component, public PointerHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // the object's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    // The share of the velocity left after one second.
    float decelerationRate = 0.135f;

    Vec2 velocity;
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity = {}; }

    Event<> onBeginDrag;
    Event<> onEndDrag;
    Event<Vec2> onValueChanged;  // the content's new position

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnDisable() override;
    bool WantsDrag() const override { return true; }

    void LateUpdate() override;

private:
    RectTransform* View() const;
    Vec2 Clamp(Vec2 position) const;
    void SetContentPosition(Vec2 position);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
};

}  // namespace engine
