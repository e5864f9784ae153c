// A physics body on a scene object. Its pose follows the transform when code moves the object
// and is written back to the transform after every step. Velocities are metres per second and
// degrees per second; forces newtons, torques newton-metres.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // Kilograms; the colliders' shapes give the centre and the spread of the mass.
    float mass() const { return mass_; }
    void SetMass(float kilograms);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    Vec2 velocity() const;
    void SetVelocity(Vec2 metresPerSecond);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // World pose of the body; rotation in degrees, not wrapped.
    Vec2 position() const;
    float rotation() const;
    // Moves the body there during the next step, pushing what is in the way (kinematic bodies).
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Off: the body and its colliders leave the simulation; contacts end with exit reports.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    // Inertia about the centre of mass, kg·m².
    float inertia() const;
    Vec2 worldCenterOfMass() const;
    // The colliders attached to this body now.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    friend class Joint2D;
    friend class PhysicsWorld;

    void CreateBody();
    void DestroyBody();
    void UpdateMass();
    void ApplyMoves(float dt);
    void AfterStep();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    Vec2 velocity_;              // kept for a body not in the world yet
    float angularVelocity_ = 0;  // degrees per second, likewise

    bool moveToPosition_ = false;
    bool moveToRotation_ = false;
    Vec2 movePosition_;
    float moveRotation_ = 0;
    bool moving_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
    int depth_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
