// Base of the collider components. A collider belongs to the nearest Rigidbody2D on its object
// or above it (so colliders on child objects make one compound body); without one it is
// static on a body of its own. Offsets and sizes are in the object's space, scaled with it.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

#include <box2d/b2_math.h>

#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    // Switching ends the contacts of the old kind with exit reports; the new kind starts
    // reporting from the next step.
    void SetTrigger(bool trigger);
    const PhysicsMaterial2D& material() const { return material_; }
    // Taken up by existing contacts at once.
    void SetMaterial(const PhysicsMaterial2D& material);

    // Null while static or not in the world.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    // Box2D holds its shapes now.
    bool isInWorld() const { return !fixtures_.empty(); }
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Turns points of the collider's space into the body's space and adds shapes.
    class ShapeSink {
    public:
        b2Vec2 ToBody(Vec2 local) const;
        float Scale(float length) const;
        void Add(const b2Shape& shape);
        // The world's reusable buffers (empty when handed out): shapes are built one at a time,
        // so activation stops allocating once they have grown.
        std::vector<b2Vec2>& ScratchPoints() const;
        std::vector<Vec2>& ScratchTriangles() const;

    private:
        friend class Collider2D;
        ShapeSink(Collider2D& collider, b2Body* body);
        Collider2D& collider_;
        b2Body* body_;
        Vec2 scale_;
        Vec2 colliderPosition_;
        float colliderRotation_;
        Vec2 bodyPosition_;
        float bodyRotation_;
    };
    virtual void BuildShapes(ShapeSink& sink) const = 0;
    // The shape's numbers changed: rebuild it if it is in the world.
    void Rebuild();

private:
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void CreateFixtures(b2Body* body);
    void DestroyFixtures();
    b2Body* hostBody() const;
    static Collider2D* ColliderOf(const b2Fixture* fixture);

    Vec2 offset_;
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    b2Body* standIn_ = nullptr;  // the static body of a collider without a Rigidbody2D
    bool waiting_ = false;       // on the world's list of colliders waiting for their body
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
