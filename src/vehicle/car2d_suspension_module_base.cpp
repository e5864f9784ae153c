#include "vehicle/car2d_suspension_module_base.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/slider_joint_2d.h"

namespace {

constexpr float kSpringLength = 0.005f;
// The spring hangs from a point this far above the rest point, so that it stays a plain pull
// toward the rest point: anchored at it, its line would flip as the hub passes through.
constexpr float kSpringLift = 1.0f;

}  // namespace

void Car2DSuspensionModuleBase::Init(engine::Rigidbody2D* body, std::span<engine::Rigidbody2D* const> wheels) {
    Body = body;
    Wheels.assign(wheels.begin(), wheels.end());
    MaxFriquency = Frequency;
    PlaceHubs();
    moduleInited(true);
    SetFrictionCoeficient(1, 0.5f);
    UpdateSettings();
}

void Car2DSuspensionModuleBase::PlaceHubs() {
    engine::Rigidbody2D* hull = Body.Get();
    if (!hull) return;
    engine::GameObject& hullObject = hull->gameObject();
    const float count = static_cast<float>(Wheels.size());
    // Hub i belongs to wheel i, also when a wheel in between is missing.
    if (Hubs.size() < Wheels.size()) Hubs.resize(Wheels.size());
    for (std::size_t i = 0; i < Wheels.size(); ++i) {
        engine::Rigidbody2D* wheel = Wheels[i].Get();
        if (!wheel) continue;
        if (!Hubs[i]) {
            auto* hub = engine::GameObject::Create("Hub", &hullObject);
            hub->SetLayer(hullObject.layer());
            hub->AddComponent<engine::Rigidbody2D>()->SetMass(SpringMass / count);
            hub->AddComponent<engine::HingeJoint2D>();
            Springs.emplace_back(hub->AddComponent<engine::SpringJoint2D>());
            hub->AddComponent<engine::SliderJoint2D>();
            Hubs[i] = hub;
        }
        engine::GameObject& hub = *Hubs[i];
        const engine::Vec2 at = wheel->gameObject().transform().position().xy();
        hub.transform().SetPosition({at, hub.transform().position().z});
        const engine::Vec2 rest = hullObject.transform().InverseTransformPoint(at);

        auto* hinge = hub.GetComponent<engine::HingeJoint2D>();
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedBody(wheel);

        auto* spring = hub.GetComponent<engine::SpringJoint2D>();
        spring->SetConnectedBody(hull);
        spring->SetAutoConfigureConnectedAnchor(false);
        spring->SetAutoConfigureDistance(false);
        spring->SetConnectedAnchor(rest + engine::Vec2{0, kSpringLift});

        auto* slider = hub.GetComponent<engine::SliderJoint2D>();
        slider->SetConnectedBody(hull);
        slider->SetAutoConfigureConnectedAnchor(false);
        slider->SetAutoConfigureAngle(false);
        slider->SetConnectedAnchor(rest);
        slider->SetAngle(-90);
        slider->SetUseLimits(true);
        slider->SetLimits({-Distance, 0});
    }
}

void Car2DSuspensionModuleBase::UpdateSettings() {
    engine::Rigidbody2D* hull = Body.Get();
    if (!_inited || !hull || !hull->gameObject().activeInHierarchy()) return;
    for (auto& ref : Springs) {
        engine::SpringJoint2D* spring = ref.Get();
        if (!spring || !spring->gameObject().activeInHierarchy()) {
            // A hub went away: take the springs that are below the hull now.
            std::vector<engine::SpringJoint2D*> found;
            hull->gameObject().GetComponentsInChildren(found);
            Springs.assign(found.begin(), found.end());
            UpdateSettings();
            return;
        }
        spring->SetDampingRatio(Damping);
        spring->SetFrequency(MaxFriquency);
        spring->SetDistance(kSpringLift + kSpringLength);
    }
    const float count = static_cast<float>(Wheels.size());
    for (auto& wheel : Wheels)
        if (wheel) wheel->SetMass(WheelMass / count);
    hull->SetMass(BodyMass);
    SetFrictionCoeficient(WheelsFriction, 0.5f);
}

void Car2DSuspensionModuleBase::SetFrictionCoeficient(float _friction, float _bouncines) {
    // The physics layer takes a new material up in existing contacts at once, so the wheels need
    // no trigger round trip (which would also report the ground contact as left and touched again).
    const engine::PhysicsMaterial2D material{_friction, _bouncines};
    std::vector<engine::Collider2D*> colliders;
    for (auto& wheel : Wheels) {
        if (!wheel) continue;
        if (!wheel->gameObject().activeInHierarchy()) break;
        colliders.clear();
        wheel->gameObject().GetComponentsInChildren(colliders, true);
        for (engine::Collider2D* collider : colliders) collider->SetMaterial(material);
    }
}

void Car2DSuspensionModuleBase::FixedUpdate() {
    if (!_inited || !_enabled || direction == 0) return;
    if (engine::Rigidbody2D* hull = Body.Get()) hull->SetAngularVelocity(direction * RotationAcceleration);
}
