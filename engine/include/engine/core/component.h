// Behaviour attached to a scene object, driven by the engine's lifecycle calls:
// Awake on creation, OnEnable/OnDisable as it becomes live or not, Start before its first
// frame, FixedUpdate per physics step, Update and LateUpdate per frame, OnDestroy at the end.
#pragma once

#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <cstddef>

namespace engine {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine's first step now; later steps follow the frame loop.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact reports, delivered after the physics step.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // A named message sent to this object or one of its children; ignore what you don't handle.
    virtual void OnMessage(MessageId, const MessageArg&) {}

private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(Component*);

    GameObject* gameObject_ = nullptr;
    std::size_t engineSlot_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and not yet undone
    bool destroyPending_ = false;
};

}  // namespace engine
