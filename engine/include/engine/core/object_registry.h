// The slots of every live scene object and component of one engine: a handle resolves to its
// object while the object lives, and to nothing once it is gone (its slot's generation moved on).
#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace engine {

class ObjectRegistry {
public:
    ObjectRegistry() = default;
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // A fresh slot for `object`; its instance id counts up from 1 for this registry.
    ObjectHandle Add(Object* object, std::uint64_t& instanceId);
    void Remove(ObjectHandle handle);
    Object* Resolve(ObjectHandle handle) const;
    std::size_t liveCount() const { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_{Slot{}};  // slot 0 stays empty: handle 0 is "none"
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t nextId_ = 1;
    std::size_t live_ = 0;
};

}  // namespace engine
