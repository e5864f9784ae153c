// Base of everything a weak reference can point at: scene objects and components.
// Each object owns a slot (index + generation); a stale handle resolves to nothing.
#pragma once

#include <cstdint>

namespace engine {

struct ObjectHandle {
    std::uint32_t index = 0;  // 0 means none
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // Unique for the whole run; never reused.
    std::uint64_t instanceId() const { return instanceId_; }

    static Object* Resolve(ObjectHandle handle);
    static std::size_t LiveCount();

private:
    ObjectHandle handle_;
    std::uint64_t instanceId_;
};

}  // namespace engine
