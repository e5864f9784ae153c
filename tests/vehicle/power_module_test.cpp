#include "engine/physics/physics_fixture.h"
#include "vehicle/car2d_power_module_base.h"

#include <vector>

namespace {

class PowerModuleTest : public PhysicsTest {
protected:
    PowerModuleTest() {
        hull = Box({0, 10}, {2, 1}, 4);
        body = hull->GetComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        power = hull->AddComponent<Car2DPowerModuleBase>();
        power->moduleEnabled(true);
    }
    engine::GameObject* hull = nullptr;
    engine::Rigidbody2D* body = nullptr;
    Car2DPowerModuleBase* power = nullptr;
};

TEST_F(PowerModuleTest, DirectionIsClockwiseFromTheHullsUpInStepsOf30Degrees) {
    std::vector<engine::Rigidbody2D*> bodies{body};
    power->Init(bodies, {});
    struct Case {
        float angle;
        float hullRotation;
        int dir;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {0, 0, 1, {0, 1}},    {3, 0, 1, {1, 0}},     {6, 0, 1, {0, -1}}, {1, 0, 1, {0.5f, 0.8660254f}},
        {0, 90, 1, {-1, 0}},  {3, 90, 1, {0, 1}},    {3, -90, 1, {0, -1}}, {3, 0, -1, {-1, 0}},
    };
    for (const Case& c : cases) {
        power->Angle = c.angle;
        power->Dir = c.dir;
        hull->transform().SetRotation(c.hullRotation);
        Frames(2);  // at least one physics step takes the pose up
        const engine::Vec2 d = power->PowerDirection();
        EXPECT_NEAR(d.x, c.expected.x, 1e-3f) << "angle " << c.angle << " hull " << c.hullRotation;
        EXPECT_NEAR(d.y, c.expected.y, 1e-3f) << "angle " << c.angle << " hull " << c.hullRotation;
    }
}

TEST_F(PowerModuleTest, PushLastsWhileTheGaugeHoldsAndDrainsIt) {
    std::vector<engine::Rigidbody2D*> bodies{body};
    int notices = 0;
    power->Init(bodies, [&] { ++notices; });
    power->Angle = 3;
    power->Power = 5;
    power->UpdateModuleValue(0.5f);
    EXPECT_FLOAT_EQ(power->_Barrel().MaxValue, 50.0f);
    EXPECT_EQ(notices, 1);
    power->_Barrel().UsageValue = 50;

    power->UsePower(true);
    Seconds(0.5);
    EXPECT_TRUE(power->_Barrel().isUse);
    EXPECT_NEAR(power->_Barrel().Value(), 25.0f, 1.0f);
    EXPECT_NEAR(body->velocity().x, 2.5f, 0.2f) << "5 m/s² to the right for half a second";

    power->UsePower(false);
    Frames(1);
    EXPECT_FALSE(power->_Barrel().isUse);

    power->_Barrel().Value(0.04f);
    power->UsePower(true);
    EXPECT_FALSE(power->isUsed) << "an all but empty gauge";
    EXPECT_FLOAT_EQ(power->_Barrel().Value(), 0.0f);
}

TEST_F(PowerModuleTest, WithoutBodiesItLogsAndDoesNotPush) {
    power->Init({}, {});
    power->UpdateModuleValue(1);
    power->UsePower(true);
    EXPECT_FALSE(power->isUsed);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Car2DPowerModuleBase"));
}

}  // namespace
