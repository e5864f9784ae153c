#include "vehicle_fixture.h"

#include <cmath>

namespace {

TEST_F(VehicleTest, EngineDrivesTheVehicleToTheRight) {
    Rig rig = BuildRig();
    Seconds(1);
    const float startX = rig.position().x;
    for (int frame = 0; frame < 120; ++frame) {
        rig.car->Accelerate(1);
        Frames(1);
    }
    EXPECT_GT(rig.position().x, startX + 5.0f);
    EXPECT_LT(rig.wheels[0]->angularVelocity(), -100.0f) << "clockwise spin";
    EXPECT_GT(rig.car->EngineModule().Speed, 100.0f);
    EXPECT_GT(rig.position().y, 2 * kWheelRadius) << "still on its wheels";
    EXPECT_NEAR(rig.hull->rotation(), 0.0f, 10.0f);
}

TEST_F(VehicleTest, EngineAddsNoTorqueWithoutDirectionWhenLockedOrBeyondItsSpinLimit) {
    Rig rig = BuildRig({0, 20});
    Car2DEngineModuleBase& engineModule = rig.car->EngineModule();
    for (int frame = 0; frame < 10; ++frame) {
        rig.car->Accelerate(0);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(rig.wheels[0]->angularVelocity(), 0.0f) << "direction 0";

    // In the air the wheels spin up to the limit and no further than a step's worth of torque.
    engineModule.MaxSpeed = 200;
    for (int frame = 0; frame < 30; ++frame) {
        rig.car->Accelerate(1);
        Frames(1);
    }
    for (auto* wheel : rig.wheels) {
        EXPECT_LT(wheel->angularVelocity(), -200.0f);
        EXPECT_GT(wheel->angularVelocity(), -1500.0f);
    }

    rig.car->Break(true);
    for (auto* wheel : rig.wheels) EXPECT_TRUE(wheel->freezeRotation());
    rig.car->Break(false);
    for (auto* wheel : rig.wheels) EXPECT_FALSE(wheel->freezeRotation());
}

}  // namespace
