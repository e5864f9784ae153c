/*
 * Hands out handles to live objects, each a slot index with a generation. Removing an object
 * raises its slot's generation before the slot is reused, so old handles stop resolving.
 */
#include "engine/core/object_registry.h"

namespace engine {

ObjectHandle ObjectRegistry::Add(Object* object, std::uint64_t& instanceId) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    instanceId = nextId_++;
    ++live_;
    return {index, slots_[index].generation};
}

// Needs a handle from Add that is still live; a second call would list the slot as free twice.
void ObjectRegistry::Remove(ObjectHandle handle) {
    Slot& slot = slots_[handle.index];
    slot.object = nullptr;
    ++slot.generation;
    freeSlots_.push_back(handle.index);
    --live_;
}

Object* ObjectRegistry::Resolve(ObjectHandle handle) const {
    if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    // After the object at {3, 1} is removed, slot 3 has generation 2, and the old handle gives
    // null even when a new object sits there.
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
