// The one-of-a-kind objects of an engine, found by type: objects bound while they live (a manager
// on a scene object of its own, the scene's controller while it is enabled, an interface the
// controller offers) and plain objects the engine owns. All of them go with the engine, so a new
// engine starts with none.
#pragma once

#include "engine/core/object.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Singletons {
public:
    Singletons() = default;
    ~Singletons() { Clear(); }
    Singletons(const Singletons&) = delete;
    Singletons& operator=(const Singletons&) = delete;

    // The bound object while it lives, else the owned object; null when there is neither.
    template <typename T>
    T* Find() const {
        const Slot* slot = FindSlot(KeyOf<T>());
        if (!slot) return nullptr;
        if (slot->owned) return static_cast<T*>(slot->owned.get());
        if (slot->owner.index != 0 && !Object::Resolve(slot->owner)) return nullptr;
        return static_cast<T*>(slot->bound);
    }

    // `object` is now the one T. A scene object or component is forgotten when it goes; anything
    // else (an interface) stays bound until Unbind, unless an `owner` object is named whose end
    // ends the binding too.
    template <typename T>
    void Bind(T* object) {
        if constexpr (std::is_base_of_v<Object, T>)
            Bind(object, object);
        else
            Bind(object, nullptr);
    }
    template <typename T>
    void Bind(T* object, const Object* owner) {
        Slot& slot = SlotFor(KeyOf<T>());
        slot.bound = static_cast<void*>(object);
        slot.owner = object && owner ? owner->handle() : ObjectHandle{};
    }
    // Forgets `object` if it is the bound one (another may have taken its place).
    template <typename T>
    void Unbind(const T* object) {
        Slot* slot = FindSlot(KeyOf<T>());
        if (slot && object && slot->bound == static_cast<const void*>(object)) {
            slot->bound = nullptr;
            slot->owner = {};
        }
    }

    // A plain object owned by the engine, made by `make()` on first use.
    template <typename T, typename Make>
    T& Owned(Make&& make) {
        if (Slot* slot = FindSlot(KeyOf<T>()); slot && slot->owned) return *static_cast<T*>(slot->owned.get());
        // Made before the slot is taken: making it may make other singletons.
        std::unique_ptr<T> made = make();
        Slot& slot = SlotFor(KeyOf<T>());
        slot.owned = Owner(made.release(), [](void* p) { delete static_cast<T*>(p); });
        slot.order = ++lastOrder_;
        return *static_cast<T*>(slot.owned.get());
    }
    // Forgets every binding and destroys every owned object, the last made first.
    void Clear();

    // Destroys the owned T; the next use makes a new one.
    template <typename T>
    void Drop() {
        if (Slot* slot = FindSlot(KeyOf<T>())) slot->owned.reset();
    }

private:
    using Key = const void*;
    using Owner = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        Key key = nullptr;
        void* bound = nullptr;
        ObjectHandle owner;  // while it resolves, `bound` is alive
        Owner owned{nullptr, [](void*) {}};
        unsigned order = 0;
    };

    template <typename T>
    static constexpr char kKeyOf = 0;
    // One address per type for the whole program.
    template <typename T>
    static Key KeyOf() {
        return &kKeyOf<T>;
    }

    const Slot* FindSlot(Key key) const;
    Slot* FindSlot(Key key);
    Slot& SlotFor(Key key);

    std::vector<Slot> slots_;
    unsigned lastOrder_ = 0;
};

}  // namespace engine
