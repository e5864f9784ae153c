// The joint components and their Box2D joints.
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/slider_joint_2d.h"
#include "engine/physics/spring_joint_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

// ---- Joint2D ----

Joint2D::~Joint2D() {
    if (world_) world_->RemoveJoint(this);
}

void Joint2D::OnEnable() { PhysicsWorld::Get().AddJoint(this); }

void Joint2D::OnDisable() {
    if (world_) world_->RemoveJoint(this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Remake();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Remake();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Remake();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    Remake();
}

void Joint2D::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Remake();
}

// Only destroys: TryCreate builds the joint anew from the current settings when it is next called.
// This serves settings that are fixed when a Box2D joint is created, such as its anchors.
void Joint2D::Remake() { DestroyJoint(); }

void Joint2D::DestroyJoint() {
    if (joint_ && world_) world_->world_.DestroyJoint(joint_);
    joint_ = nullptr;
}

// Returns false, with no joint made, while either body lacks its Box2D body or when the connected
// body is the joint's own.
bool Joint2D::TryCreate(PhysicsWorld& world) {
    Rigidbody2D* own = attachedRigidbody();
    if (!own || !own->body_) return false;
    b2Body* connected = world.ground_;
    // A default Ref means that no body was set, and the joint is tied to the world's ground body.
    // A Ref that was set but whose target Get() does not deliver fails instead, so a lost partner
    // does not turn into the ground.
    if (connectedBody_ != Ref<Rigidbody2D>{}) {
        Rigidbody2D* other = connectedBody_.Get();
        if (!other || !other->body_ || other == own) return false;
        connected = other->body_;
    }
    // Picks the connected anchor so that both anchors meet at the present pose. Without rotation,
    // an own body at (2, 0) with anchor (1, 0) gives world (3, 0), which is (-2, 0) for a
    // connected body at (5, 0).
    if (autoConfigureConnectedAnchor_)
        connectedAnchor_ = FromB2(connected->GetLocalPoint(own->body_->GetWorldPoint(ToB2(anchor_))));
    joint_ = CreateJoint(world.world_, {own->body_, connected, anchor_, connectedAnchor_});
    if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    return joint_ != nullptr;
}

// ---- HingeJoint2D ----

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    Apply();
}

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    Apply();
}

// Without a joint the values just stay in the members, and CreateJoint later puts the same ones
// into its definition. A setting added here belongs there too.
void HingeJoint2D::Apply() {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    // Box2D wants the lower limit first, so limits given the wrong way round are sorted: 30 and
    // -10 become -10 to 30, then radians.
    j->SetLimits(std::min(limits_.min, limits_.max) * kDegToRad, std::max(limits_.min, limits_.max) * kDegToRad);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, const Bodies& bodies) {
    // The own body turns against the connected one: angles and speeds are the own body's.
    b2RevoluteJointDef def;
    def.bodyA = bodies.connected;
    def.bodyB = bodies.own;
    def.localAnchorA = ToB2(bodies.localConnectedAnchor);
    def.localAnchorB = ToB2(bodies.localAnchor);
    // Makes the pose at creation the zero angle from which limits are measured. With the own body
    // at 30 degrees and the connected one at 10 the reference is 20; once the own body reaches 50,
    // jointAngle gives 50 - 10 - 20 = 20. Making the joint again moves this zero.
    def.referenceAngle = bodies.own->GetAngle() - bodies.connected->GetAngle();
    def.collideConnected = enableCollision();
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(limits_.min, limits_.max) * kDegToRad;
    def.upperAngle = std::max(limits_.min, limits_.max) * kDegToRad;
    return world.CreateJoint(&def);
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    // Zero also stands for a missing joint, so it does not prove that the hinge is at its starting
    // angle.
    return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * kRadToDeg : 0.0f;
}

// ---- SpringJoint2D ----

void SpringJoint2D::SetDistance(float metres) {
    // The floor of b2_linearSlop keeps the length above zero.
    distance_ = std::max(metres, b2_linearSlop);
    if (auto* j = static_cast<b2DistanceJoint*>(joint())) {
        j->SetLength(distance_);
        // At zero frequency the length bounds hold the bodies apart, not the spring, and they have
        // to follow the new distance.
        BeforeStep();
    }
}

void SpringJoint2D::SetAutoConfigureDistance(bool on) {
    autoConfigureDistance_ = on;
    Remake();
}

void SpringJoint2D::SetFrequency(float hertz) {
    frequency_ = std::max(hertz, 0.0f);
    BeforeStep();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = std::max(ratio, 0.0f);
    BeforeStep();
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, const Bodies& bodies) {
    b2DistanceJointDef def;
    def.bodyA = bodies.own;
    def.bodyB = bodies.connected;
    def.localAnchorA = ToB2(bodies.localAnchor);
    def.localAnchorB = ToB2(bodies.localConnectedAnchor);
    if (autoConfigureDistance_) {
        const b2Vec2 a = bodies.own->GetWorldPoint(def.localAnchorA);
        const b2Vec2 b = bodies.connected->GetWorldPoint(def.localAnchorB);
        // The measured distance replaces one given to SetDistance. If the connected anchor was
        // configured automatically too, both anchors coincide and the result is b2_linearSlop.
        distance_ = std::max(b2Distance(a, b), b2_linearSlop);
    }
    // Stiffness and damping stay at their zero defaults here, so the spring has no force until
    // BeforeStep has run with the joint in place.
    def.length = distance_;
    def.minLength = 0.0f;
    def.maxLength = std::numeric_limits<float>::max();
    def.collideConnected = enableCollision();
    b2Joint* joint = world.CreateJoint(&def);
    return joint;
}

void SpringJoint2D::BeforeStep() {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j) return;
    // Zero frequency means a rod instead of a spring: the spring forces are switched off and both
    // length bounds are given the same distance.
    if (frequency_ <= 0.0f) {
        j->SetStiffness(0.0f);
        j->SetDamping(0.0f);
        j->SetMinLength(distance_);
        j->SetMaxLength(distance_);
        return;
    }
    float stiffness = 0, damping = 0;
    // Stiffness depends on the masses of both bodies, so it is worked out anew at each call and
    // follows a change of mass. For a body of 1 kg against the ground, 1 Hz gives (2 * pi)^2,
    // about 39.5 N/m, and a damping ratio of 1 gives about 12.6.
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    // Opens the bounds again that a zero frequency had closed, or the spring could not stretch.
    j->SetMinLength(0.0f);
    j->SetMaxLength(std::numeric_limits<float>::max());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

// ---- SliderJoint2D ----

void SliderJoint2D::SetAngle(float degrees) {
    angle_ = degrees;
    Remake();
}

void SliderJoint2D::SetAutoConfigureAngle(bool on) {
    autoConfigureAngle_ = on;
    Remake();
}

void SliderJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D limits) {
    limits_ = limits;
    Apply();
}

void SliderJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}

void SliderJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    Apply();
}

// Unlike the hinge, limits and motor speed are lengths here and need no conversion from degrees.
// The shared motor type's maxMotorTorque serves as the greatest force.
void SliderJoint2D::Apply() {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    if (!j) return;
    j->EnableLimit(useLimits_);
    j->SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed);
    j->SetMaxMotorForce(motor_.maxMotorTorque);
}

b2Joint* SliderJoint2D::CreateJoint(b2World& world, const Bodies& bodies) {
    b2PrismaticJointDef def;
    // The own body is A, the reverse of the hinge, because Box2D fixes the sliding axis in body A.
    // The translation therefore grows as the connected body moves along the own body's axis.
    def.bodyA = bodies.own;
    def.bodyB = bodies.connected;
    def.localAnchorA = ToB2(bodies.localAnchor);
    def.localAnchorB = ToB2(bodies.localConnectedAnchor);
    if (autoConfigureAngle_) {
        const b2Vec2 a = bodies.own->GetWorldPoint(def.localAnchorA);
        const b2Vec2 b = bodies.connected->GetWorldPoint(def.localAnchorB);
        const b2Vec2 line = bodies.own->GetLocalVector(b - a);
        // Points the axis from the own anchor to the connected one, in the own body's frame: a
        // line of (3, 3) gives 45 degrees. Anchors closer than b2_linearSlop have no clear
        // direction, so angle_ keeps its value; this is the case when the connected anchor was
        // configured automatically as well.
        if (line.LengthSquared() > b2_linearSlop * b2_linearSlop) angle_ = std::atan2(line.y, line.x) * kRadToDeg;
    }
    def.localAxisA = {std::cos(angle_ * kDegToRad), std::sin(angle_ * kDegToRad)};
    // The joint keeps the bodies at the relative rotation they have at this moment.
    def.referenceAngle = bodies.connected->GetAngle() - bodies.own->GetAngle();
    def.collideConnected = enableCollision();
    def.enableLimit = useLimits_;
    def.lowerTranslation = std::min(limits_.min, limits_.max);
    def.upperTranslation = std::max(limits_.min, limits_.max);
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed;
    def.maxMotorForce = motor_.maxMotorTorque;
    return world.CreateJoint(&def);
}

float SliderJoint2D::jointTranslation() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    // As with the hinge, zero is also the answer while no joint exists.
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint());
    return j ? j->GetJointSpeed() : 0.0f;
}

}  // namespace engine
