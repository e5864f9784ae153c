// Behaviour attached to a scene object, driven by the engine's lifecycle calls:
// Awake on creation, OnEnable/OnDisable as it becomes live or not, Start before its first
// frame, FixedUpdate per physics step, Update and LateUpdate per frame, OnDestroy at the end.
#pragma once

#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

// The engine's components that the interface looks up on every node it walks, told apart by
// a tag instead of a dynamic_cast; everything else is Other.
enum class ComponentKind : std::uint8_t { Other, RectTransform, Graphic, CanvasGroup, RectMask };

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    ComponentKind kind() const { return kind_; }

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
    // The empty defaults note that the class leaves them empty, so the engine calls them once.
    virtual void FixedUpdate() { emptyHooks_ |= HookBit(Hook::FixedUpdate); }
    virtual void Update() { emptyHooks_ |= HookBit(Hook::Update); }
    virtual void LateUpdate() { emptyHooks_ |= HookBit(Hook::LateUpdate); }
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

protected:
    explicit Component(ComponentKind kind) : kind_(kind) {}

private:
    // The per-frame calls the engine keeps a list of components for.
    enum class Hook : std::uint8_t { FixedUpdate, Update, LateUpdate, Count };
    static constexpr std::uint8_t HookBit(Hook h) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(h)); }

    friend class GameObject;
    friend class Engine;
    friend void Destroy(Component*);

    GameObject* gameObject_ = nullptr;
    std::size_t engineSlot_ = 0;
    std::uint64_t order_ = 0;  // registration order, which the per-frame calls follow
    ComponentKind kind_ = ComponentKind::Other;
    std::uint8_t emptyHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and not yet undone
    bool destroyPending_ = false;
};

// A class that owns a kind names it as `static constexpr ComponentKind kKind` beside
// `using KindClass = itself`, so that a subclass (Image under Graphic) does not pass for it.
template <typename T>
concept KindTagged = requires {
    { T::kKind } -> std::convertible_to<ComponentKind>;
    typename T::KindClass;
} && std::is_same_v<typename T::KindClass, T>;

// The component as T when it is one (T a kind-tagged class), without a dynamic_cast.
template <KindTagged T>
T* KindCast(Component* c) {
    return c && c->kind() == T::kKind ? static_cast<T*>(c) : nullptr;
}

}  // namespace engine
