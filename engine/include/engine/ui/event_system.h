// Routes pointers to interface objects: each pointer's events go to the top-most graphic under it,
// then up to the nearest object with a pointer handler; and keys and the gamepad to the focus.
#pragma once

#include "engine/core/component.h"
#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/ui/focus_mark.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/pointer_handler.h"

#include <vector>

namespace engine {

class Graphic;
class Input;

class EventSystem : public Component, public EngineSystem {
public:
    // Pixels a press must move before it becomes a drag.
    float dragThreshold = 10.0f;
    // How the focused selectable is framed while keys or a pad are in use.
    FocusMarkStyle focusMark;

    // Made on first use as a lasting object "EventSystem".
    static EventSystem& Ensure();
    static EventSystem* current();

    // The top-most graphic under a screen point, over every canvas.
    static Graphic* RaycastScreen(Vec2 screen);
    // Whether any pointer is over an interface graphic (the game ignores such taps).
    bool IsPointerOverInterface(int pointerId = -1) const;

    FocusNavigator& focus() { return focus_; }
    const FocusNavigator& focus() const { return focus_; }

    void OnEnable() override;
    void BeforeUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 pressPosition;
        bool down = false;
        bool dragging = false;
        Ref<GameObject> hovered;  // handler object under the pointer
        Ref<GameObject> pressed;  // handler object that took the press
        Ref<GameObject> dragged;  // handler object that takes the drag
        bool seen = false;
    };
    void Process(Pointer& p, Vec2 position, bool down);
    void Release(Pointer& p, const PointerEventData& data, GameObject* under);
    Pointer& PointerFor(int id);

    // Whether the mouse or a finger was used this frame (the focus mark hides then).
    bool PointerActivity(const Input& input);

    std::vector<Pointer> pointers_;
    std::vector<class Canvas*> canvases_;
    FocusNavigator focus_;
    Vec2 lastMouse_;
    bool mouseKnown_ = false;
};

// The nearest object from `start` upwards with a live pointer handler (optionally one that wants drags).
GameObject* FindHandlerObject(GameObject* start, bool wantsDrag);

}  // namespace engine
