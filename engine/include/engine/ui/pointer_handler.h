// What interface components receive from the pointers: the mouse is one pointer, each finger another.
#pragma once

#include "engine/core/vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;   // -1: the mouse; otherwise a finger
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 delta;          // since the last event of this pointer
    Vec2 pressPosition;
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // A press that moves is a drag of the nearest handler above that wants drags.
    virtual bool WantsDrag() const { return false; }
};

}  // namespace engine
