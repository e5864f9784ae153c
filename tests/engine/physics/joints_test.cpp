#include "physics_fixture.h"

#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/slider_joint_2d.h"
#include "engine/physics/spring_joint_2d.h"

using engine::Vec2;

namespace {

constexpr float kTravel = 0.4f;
constexpr float kWheelRadius = 0.4f;

struct Rig {
    engine::GameObject* hull;
    engine::GameObject* wheels[2];
    engine::SliderJoint2D* sliders[2];
    engine::HingeJoint2D* hinges[2];
};

// A hull on two wheels, each on a hub that slides along the hull's vertical axis held by a
// spring, as a vehicle's suspension builds it.
Rig BuildRig(PhysicsTest& test, int carLayer) {
    Rig rig{};
    rig.hull = test.Box({0, 2}, {3, 0.5f}, 20, carLayer);
    auto* hullBody = rig.hull->GetComponent<engine::Rigidbody2D>();
    for (int i = 0; i < 2; ++i) {
        const Vec2 at{i == 0 ? -1.2f : 1.2f, 1.2f};
        auto* wheel = engine::GameObject::Create("wheel", rig.hull);
        wheel->SetLayer(carLayer);
        wheel->transform().SetPosition({at.x, at.y});
        wheel->AddComponent<engine::Rigidbody2D>()->SetMass(1);
        wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(kWheelRadius);
        rig.wheels[i] = wheel;

        auto* hub = engine::GameObject::Create("Hub", rig.hull);
        hub->transform().SetPosition({at.x, at.y});
        hub->AddComponent<engine::Rigidbody2D>()->SetMass(0.5f);
        auto* hinge = hub->AddComponent<engine::HingeJoint2D>();
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedBody(wheel->GetComponent<engine::Rigidbody2D>());
        rig.hinges[i] = hinge;
        const Vec2 rest = rig.hull->transform().InverseTransformPoint(at);
        auto* spring = hub->AddComponent<engine::SpringJoint2D>();
        spring->SetConnectedBody(hullBody);
        spring->SetAutoConfigureConnectedAnchor(false);
        spring->SetAutoConfigureDistance(false);
        spring->SetConnectedAnchor(rest);
        spring->SetDistance(0.005f);
        spring->SetFrequency(6);
        spring->SetDampingRatio(0.7f);
        auto* slider = hub->AddComponent<engine::SliderJoint2D>();
        slider->SetConnectedBody(hullBody);
        slider->SetAutoConfigureConnectedAnchor(false);
        slider->SetAutoConfigureAngle(false);
        slider->SetConnectedAnchor(rest);
        slider->SetAngle(-90);
        slider->SetUseLimits(true);
        slider->SetLimits({-kTravel, 0});
        rig.sliders[i] = slider;
    }
    return rig;
}

}  // namespace

TEST_F(PhysicsTest, HingeSpringAndSliderWheelsHoldTheHullUp) {
    constexpr int kGround = 8, kCar = 9;
    world().layers().SetCollide(kCar, kCar, false);
    auto& groundHeard = Ground({{-50, 0}, {50, 0}}, kGround, true)->AddComponent<ContactLog>()->heard;
    Rig rig = BuildRig(*this, kCar);
    Seconds(3);
    EXPECT_EQ(world().jointCount(), 6u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(rig.wheels[i]->transform().position().y, kWheelRadius, 0.03f) << "wheel " << i << " on the ground";
        const float t = rig.sliders[i]->jointTranslation();
        EXPECT_LE(t, 0.01f);
        EXPECT_GE(t, -kTravel - 0.01f);
    }
    const float hullY = rig.hull->transform().position().y;
    EXPECT_GT(hullY, kWheelRadius + 0.5f) << "the hull rides above the wheels";
    EXPECT_NEAR(rig.hull->transform().rotation(), 0.0f, 1.0f);
    for (const auto& line : groundHeard) EXPECT_NE(line, "enter box") << "the hull never touches the ground";

    // Torque on the wheels turns them on their hubs and drives the rig to the right.
    const float startX = rig.hull->transform().position().x;
    for (int step = 0; step < 100; ++step) {
        for (auto* wheel : rig.wheels) wheel->GetComponent<engine::Rigidbody2D>()->AddTorque(-20);
        Frames(1);
    }
    EXPECT_GT(rig.hull->transform().position().x, startX + 1.0f);
    EXPECT_LT(rig.wheels[0]->GetComponent<engine::Rigidbody2D>()->angularVelocity(), -30.0f) << "clockwise spin";
    EXPECT_GT(rig.hull->transform().position().y, kWheelRadius + 0.5f);
}

TEST_F(PhysicsTest, JointsComeBackWithTheirBodies) {
    world().layers().SetCollide(9, 9, false);
    Ground({{-50, 0}, {50, 0}}, 8, true);
    Rig rig = BuildRig(*this, 9);
    Seconds(1);
    ASSERT_EQ(world().jointCount(), 6u);
    rig.hull->SetActive(false);
    EXPECT_EQ(world().jointCount(), 0u);
    rig.hull->transform().SetPosition({20, 2});
    rig.hull->SetActive(true);
    Seconds(2);
    EXPECT_EQ(world().jointCount(), 6u);
    EXPECT_NEAR(rig.hull->transform().position().x, 20.0f, 0.2f);
    EXPECT_GT(rig.hull->transform().position().y, kWheelRadius + 0.5f);
}

TEST_F(PhysicsTest, HingeMotorAndLimits) {
    auto* arm = Box({0, 0}, {2, 0.2f});
    arm->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    auto* hinge = arm->AddComponent<engine::HingeJoint2D>();
    hinge->SetAnchor({-1, 0});
    hinge->SetUseMotor(true);
    hinge->SetMotor({90, 1000});
    Seconds(1);
    EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1.0f) << "degrees per second";
    hinge->SetUseMotor(false);
    hinge->SetUseLimits(true);
    hinge->SetLimits({-10, 10});
    arm->GetComponent<engine::Rigidbody2D>()->SetAngularVelocity(0);
    arm->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1);
    Seconds(2);
    EXPECT_GE(hinge->jointAngle(), -12.0f);
    EXPECT_LE(hinge->jointAngle(), 12.0f);
}
