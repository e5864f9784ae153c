#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: handle 0 is "none"
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t nextId = 1;
    std::size_t live = 0;
};

Registry& Slots() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = Slots();
    std::uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    handle_ = {index, r.slots[index].generation};
    instanceId_ = r.nextId++;
    ++r.live;
}

Object::~Object() {
    Registry& r = Slots();
    Slot& slot = r.slots[handle_.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(handle_.index);
    --r.live;
}

Object* Object::Resolve(ObjectHandle handle) {
    if (handle.index == 0) return nullptr;
    Registry& r = Slots();
    if (handle.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return Slots().live; }

}  // namespace engine
