// Base of the joint components: ties the Rigidbody2D on the joint's object to a connected body
// (or to a fixed point in the world when there is none). The Box2D joint is made at the next
// step once both bodies are in the world, and made again after either comes back.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In the own body's space.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // In the connected body's space (world space without one). Filled in from the anchor when
    // the joint is made, while auto-configuration is on.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    // The two bodies collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    Rigidbody2D* attachedRigidbody() const;
    // The Box2D joint exists now.
    bool isInWorld() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    struct Bodies {
        b2Body* own;
        b2Body* connected;
        Vec2 localAnchor;           // own body's space
        Vec2 localConnectedAnchor;  // connected body's space
    };
    virtual b2Joint* CreateJoint(b2World& world, const Bodies& bodies) = 0;
    // Called before every step while the joint is in the world.
    virtual void BeforeStep() {}
    // The joint's make-up changed: it is made again at the next step.
    void Remake();
    b2Joint* joint() const { return joint_; }

private:
    friend class PhysicsWorld;

    bool TryCreate(PhysicsWorld& world);
    void DestroyJoint();

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;
    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
};

}  // namespace engine
