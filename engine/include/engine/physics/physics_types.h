// Small value types of the 2D physics layer: modes, materials, contact and hit reports.
#pragma once

#include "engine/core/vector.h"

#include <cstdint>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: newtons applied over the next step. Impulse: newton-seconds applied at once.
enum class ForceMode2D { Force, Impulse };

// Friction is mixed by the geometric mean of the two surfaces, bounciness by the larger one.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // world space, pointing from the other collider towards ours
    float separation = 0;
    float normalImpulse = 0;
    float tangentImpulse = 0;
};

// One side's view of a contact between two colliders. Pointers are valid until the end of the
// frame; an exit report keeps no contact points.
struct Collision2D {
    static constexpr int kMaxContacts = 8;

    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // ours
    Rigidbody2D* rigidbody = nullptr;     // the other's body; null when it is static
    Rigidbody2D* otherRigidbody = nullptr;
    Vec2 relativeVelocity;  // the other's velocity minus ours, metres per second
    int contactCount = 0;
    ContactPoint2D contacts[kMaxContacts];

    GameObject* gameObject() const;  // the other collider's object
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // metres from the origin
    float fraction = 0;  // of the cast's length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    GameObject* gameObject() const;
};

// Speeds in degrees per second (hinge) or metres per second (slider); torque in newton-metres.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 359;
};

struct JointTranslationLimits2D {
    float min = 0;  // metres
    float max = 0;
};

// Bit i stands for layer i.
struct LayerMask {
    std::uint32_t value = 0xffffffffu;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }
    constexpr LayerMask operator|(LayerMask o) const { return {value | o.value}; }

    static constexpr LayerMask Everything() { return {0xffffffffu}; }
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1u << layer} : LayerMask{0u}; }
};

}  // namespace engine
