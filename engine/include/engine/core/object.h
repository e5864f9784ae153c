// Base of everything a weak reference can point at: scene objects and components.
// Each object owns a slot (index + generation) of its engine's registry; a stale handle resolves
// to nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class ObjectRegistry;

struct ObjectHandle {
    std::uint32_t index = 0;  // 0 means none
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    // Made while an engine runs; registered with it.
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // Unique within its engine; never reused.
    std::uint64_t instanceId() const { return instanceId_; }

    // In the running engine; null without one.
    static Object* Resolve(ObjectHandle handle);

private:
    ObjectRegistry* registry_;
    ObjectHandle handle_;
    std::uint64_t instanceId_ = 0;
};

}  // namespace engine
