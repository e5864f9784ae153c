/*
 * Ties a collider component to the Box2D fixtures that represent it. BuildShapes hands shapes to a
 * ShapeSink, which converts points from the collider's space into the host body's and creates one
 * fixture for each shape. A change of offset or trigger state goes through Rebuild, which replaces
 * the fixtures, while a new material is written into the existing ones. Each fixture carries a
 * pointer back to its collider, by which contacts find it.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->DetachCollider(this, true);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AttachCollider(this, true); }

void Collider2D::OnDisable() {
    if (world_) world_->DetachCollider(this);
}

b2Body* Collider2D::hostBody() const {
    if (standIn_) return standIn_;
    return body_ ? body_->body_ : nullptr;
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Rebuild();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // Contacts mix the two surfaces when they start; mix them again.
    if (b2Body* body = hostBody())
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            if (ColliderOf(contact->GetFixtureA()) == this || ColliderOf(contact->GetFixtureB()) == this) {
                // The mix is computed from both fixtures, so they must have their new values by
                // now.
                contact->ResetFriction();
                contact->ResetRestitution();
            }
        }
}

Collider2D* Collider2D::ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

// Does nothing without a body or a world; the changed values are then read when fixtures are next
// created.
void Collider2D::Rebuild() {
    b2Body* body = hostBody();
    if (!body || !world_) return;
    // Reported pairs get their exit while the old fixtures still exist. Their entries are dead by
    // the time DestroyFixture ends the contacts, so no second exit follows.
    world_->contacts_.EndContactsOf(this);
    DestroyFixtures();
    CreateFixtures(body);
    if (body_) body_->UpdateMass();
}

void Collider2D::CreateFixtures(b2Body* body) {
    ShapeSink sink(*this, body);
    BuildShapes(sink);
}

void Collider2D::DestroyFixtures() {
    b2Body* body = hostBody();
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
}

Collider2D::ShapeSink::ShapeSink(Collider2D& collider, b2Body* body) : collider_(collider), body_(body) {
    const Transform& own = collider.transform();
    scale_ = own.lossyScale();
    colliderPosition_ = own.position().xy();
    colliderRotation_ = own.rotation();
    // Without a rigid body the collider's own transform is the host, and only offset and scale are
    // left to apply.
    const Transform& host = collider.body_ ? collider.body_->transform() : own;
    bodyPosition_ = host.position().xy();
    bodyRotation_ = host.rotation();
}

std::vector<b2Vec2>& Collider2D::ShapeSink::ScratchPoints() const {
    // The buffer belongs to the world and is shared, which saves allocations. Its contents last
    // only until the next call, so shapes must copy what they keep.
    std::vector<b2Vec2>& points = collider_.world_->scratchPoints_;
    points.clear();
    return points;
}

std::vector<Vec2>& Collider2D::ShapeSink::ScratchTriangles() const {
    std::vector<Vec2>& triangles = collider_.world_->scratchTriangles_;
    triangles.clear();
    return triangles;
}

b2Vec2 Collider2D::ShapeSink::ToBody(Vec2 local) const {
    const Vec2 p = local + collider_.offset_;
    // Example without rotation: offset (1, 0), scale (2, 1), collider at (5, 0), body at (3, 0).
    // Local (1, 0) becomes (2, 0), scaled (4, 0), world (9, 0) and in the body (6, 0).
    const Vec2 world = colliderPosition_ + Rotate({p.x * scale_.x, p.y * scale_.y}, colliderRotation_);
    const Vec2 inBody = Rotate(world - bodyPosition_, -bodyRotation_);
    return {inBody.x, inBody.y};
}

float Collider2D::ShapeSink::Scale(float length) const {
    // One length cannot follow two scales, so the larger magnitude wins: 0.5 under scale (-3, 2)
    // gives 1.5.
    return length * std::max(std::abs(scale_.x), std::abs(scale_.y));
}

void Collider2D::ShapeSink::Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = collider_.material_.friction;
    def.restitution = collider_.material_.bounciness;
    def.isSensor = collider_.isTrigger_;
    // Mass comes from the body's own figure; shapes only spread it. Triggers carry none.
    def.density = collider_.isTrigger_ ? 0.0f : 1.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    collider_.fixtures_.push_back(body_->CreateFixture(&def));
}

}  // namespace engine
