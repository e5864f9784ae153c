#include "vehicle_fixture.h"

#include "engine/physics/slider_joint_2d.h"

#include <cmath>

namespace {

TEST_F(VehicleTest, SuspensionHoldsTheHullUpOnItsWheels) {
    Rig rig = BuildRig();
    Car2DSuspensionModuleBase& suspension = rig.car->SuspensionModule();
    ASSERT_EQ(suspension.Hubs.size(), 2u);
    ASSERT_EQ(suspension.Springs.size(), 2u);
    EXPECT_EQ(suspension.Hubs[0]->name(), "Hub");
    EXPECT_EQ(suspension.Hubs[0]->parent(), &rig.hull->gameObject());
    EXPECT_FLOAT_EQ(rig.hull->mass(), 10.0f);
    EXPECT_FLOAT_EQ(rig.wheels[1]->mass(), 1.0f);
    EXPECT_FLOAT_EQ(suspension.Hubs[1]->GetComponent<engine::Rigidbody2D>()->mass(), 0.5f);
    EXPECT_FLOAT_EQ(suspension.Springs[0]->frequency(), 5.0f);
    EXPECT_FLOAT_EQ(rig.wheels[0]->attachedColliders().front()->material().friction, 1.0f);

    Seconds(2);
    EXPECT_EQ(world().jointCount(), 6u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(rig.wheels[i]->position().y, kWheelRadius, 0.05f) << "wheel " << i << " on the ground";
        const float travel = suspension.Hubs[i]->GetComponent<engine::SliderJoint2D>()->jointTranslation();
        EXPECT_LE(travel, 0.01f);
        EXPECT_GE(travel, -kTravel - 0.01f);
    }
    EXPECT_NEAR(rig.position().y, kWheelRadius + kWheelDrop, 0.05f) << "the hull rides at its rest height";
    EXPECT_NEAR(rig.hull->rotation(), 0.0f, 1.0f);

    // At rest it stays put: no creeping, no bouncing, no rocking on the springs.
    const engine::Vec2 settled = rig.position();
    const float tilt = rig.hull->rotation();
    Seconds(1);
    EXPECT_NEAR(rig.position().x, settled.x, 0.002f);
    EXPECT_NEAR(rig.position().y, settled.y, 0.002f);
    EXPECT_NEAR(rig.hull->rotation(), tilt, 0.05f);

    // Set up again, it places the hubs it has instead of making more.
    rig.car->InitSuspension(rig.hull, rig.wheels);
    Seconds(0.1);
    EXPECT_EQ(suspension.Hubs.size(), 2u);
    EXPECT_EQ(suspension.Springs.size(), 2u);
    EXPECT_EQ(world().jointCount(), 6u);
}

TEST_F(VehicleTest, AirRotationTurnsTheHullOnlyWhileAsked) {
    struct Case {
        float direction;
        float sign;
    };
    for (Case c : {Case{1, 1}, Case{-1, -1}}) {
        Rig rig = BuildRig({c.direction * 50, 80});
        rig.car->Rotate(c.direction);
        Seconds(0.5);
        const float turned = rig.hull->rotation();
        EXPECT_GT(turned * c.sign, 120.0f) << "300 degrees per second for half a second, direction " << c.direction;
        EXPECT_LT(turned * c.sign, 160.0f);
        EXPECT_NEAR(rig.hull->angularVelocity(), c.direction * 300.0f, 5.0f);

        // Switched off, a request the other way changes nothing.
        rig.car->SuspensionModule().moduleEnabled(false);
        rig.car->Rotate(-c.direction);
        Seconds(0.2);
        EXPECT_NEAR(rig.hull->angularVelocity(), c.direction * 300.0f, 15.0f);
    }
}

TEST_F(VehicleTest, StaleSpringListIsCollectedAgain) {
    Rig rig = BuildRig();
    Car2DSuspensionModuleBase& suspension = rig.car->SuspensionModule();
    suspension.Hubs[0]->SetActive(false);
    suspension.Damping = 0.9f;
    suspension.UpdateSettings();
    ASSERT_EQ(suspension.Springs.size(), 1u);
    EXPECT_EQ(&suspension.Springs[0]->gameObject(), suspension.Hubs[1].Get());
    EXPECT_FLOAT_EQ(suspension.Springs[0]->dampingRatio(), 0.9f);
}

}  // namespace
