/*
 * Ties a rigidbody component to its Box2D body. Settings live in the component and are copied into
 * a fresh body when it is enabled; while a body exists, velocity and pose are read from it
 * instead. Enabling and disabling go through PhysicsWorld, which calls CreateBody, DestroyBody
 * and, around each step, ApplyMoves and AfterStep. Angles are in degrees on this side and in
 * radians in Box2D.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// The figure of a body with no solid collider: a disc half a metre across.
constexpr float kBareRadius = 0.5f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Silent, so the colliders are let go without being queued for another body.
    if (world_) world_->RemoveBody(this, true);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

// The world sets world_ before calling this. Fixtures follow afterwards, and the world then calls
// UpdateMass again.
void Rigidbody2D::CreateBody() {
    const Transform& t = transform();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = {t.position().x, t.position().y};
    def.angle = t.rotation() * kDegToRad;
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.enabled = simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->world_.CreateBody(&def);
    // Recording the starting pose keeps the next sync from taking it for a move made by code.
    syncedPosition_ = t.position().xy();
    syncedRotation_ = t.rotation();
    UpdateMass();
}

void Rigidbody2D::DestroyBody() {
    // A body that comes back starts at rest where its transform is then.
    velocity_ = {};
    angularVelocity_ = 0;
    moveToPosition_ = moveToRotation_ = moving_ = false;
    if (body_) world_->world_.DestroyBody(body_);
    body_ = nullptr;
    world_ = nullptr;
}

// Makes the body weigh mass_ whatever its fixtures' densities add up to, and must run after every
// change of fixtures. If the fixtures give mass 4 and inertia 2 while mass_ is 1, the scale is
// 0.25 and the inertia becomes 0.5.
void Rigidbody2D::UpdateMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) {
        // Box2D's inertia is about the body origin; it scales with the mass for a fixed figure.
        const float scale = mass_ / data.mass;
        data.mass = mass_;
        data.I *= scale;
    } else {
        data.mass = mass_;
        data.center = {0, 0};
        // Half of mass times radius squared, as for a solid disc: a mass of 2 gives 0.5 * 2 * 0.25
        // = 0.25.
        data.I = 0.5f * mass_ * kBareRadius * kBareRadius;
    }
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the fixtures, which would lose mass_.
    UpdateMass();
}

void Rigidbody2D::SetMass(float kilograms) {
    // The floor keeps the mass positive; SetMass(0) stores 0.0001.
    mass_ = std::max(kilograms, 0.0001f);
    UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // SetFixedRotation also resets the mass data, so mass_ is applied again.
    UpdateMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

// Without a body the value is kept for CreateBody to hand over; DestroyBody resets it to zero.
void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!body_) {
        velocity_ = v;
        return;
    }
    body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!body_) {
        angularVelocity_ = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

// Only records the target, so the last call before a step wins. ApplyMoves turns it into motion.
void Rigidbody2D::MovePosition(Vec2 p) {
    moveToPosition_ = true;
    movePosition_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    moveToRotation_ = true;
    moveRotation_ = degrees;
}

void Rigidbody2D::ApplyMoves(float dt) {
    // A step of zero length would divide by zero; the targets then stay recorded for a later one.
    if (!body_ || (!moveToPosition_ && !moveToRotation_) || dt <= 0) return;
    // Moving by velocity for one step lets the body push what is in its way.
    if (moveToPosition_) {
        const b2Vec2 now = body_->GetPosition();
        // The velocity covers the gap in exactly one step: from x 1 to 1.5 with dt 0.02 it is 25
        // per second.
        body_->SetLinearVelocity({(movePosition_.x - now.x) / dt, (movePosition_.y - now.y) / dt});
    }
    if (moveToRotation_) body_->SetAngularVelocity((moveRotation_ * kDegToRad - body_->GetAngle()) / dt);
    body_->SetAwake(true);
    moving_ = true;
}

void Rigidbody2D::AfterStep() {
    if (!moving_ || !body_) return;
    // Without this the body would go on at the move's speed. The velocity it had before the move
    // is not restored. The flag moving_ stays set, as WriteBackPoses still needs it.
    if (moveToPosition_) body_->SetLinearVelocity({0, 0});
    if (moveToRotation_) body_->SetAngularVelocity(0);
    moveToPosition_ = moveToRotation_ = false;
}

// An impulse changes the velocity at once, while a force is gathered and acts over the next step.
// Both wake the body, and without a body the call is dropped.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 point, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse({force.x, force.y}, {point.x, point.y}, true);
    else
        body_->ApplyForce({force.x, force.y}, {point.x, point.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    // Stored even without a body, so that CreateBody starts the next one in the same state.
    simulated_ = simulated;
    if (!body_) return;
    // Box2D would end the contacts silently; end them with reports first.
    if (!simulated)
        for (Collider2D* c : colliders_) world_->contacts_.EndContactsOf(c);
    body_->SetEnabled(simulated);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

// Box2D gives inertia about the body origin; subtracting mass times the squared offset of the
// centre gives it about the centre of mass. Mass 2 with an offset of 0.5 takes off 0.5.
float Rigidbody2D::inertia() const { return body_ ? body_->GetInertia() - body_->GetMass() * body_->GetLocalCenter().LengthSquared() : 0.0f; }

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return transform().position().xy();
    const b2Vec2 c = body_->GetWorldCenter();
    return {c.x, c.y};
}

}  // namespace engine
