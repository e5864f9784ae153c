#include "driver_fixture.h"
#include "game/flow/run_options.h"
#include "vehicle/raptor.h"

#include <gtest/gtest.h>

namespace {

class DriverCarTest : public DriverTest {
protected:
    void Count(PlayerController* driver) {
        driver->OnOutCar.Add([this] { ++outs; });
        driver->OnInCar.Add([this] { ++ins; });
    }
    int outs = 0, ins = 0;
};

TEST_F(DriverCarTest, LeavesAtCarOutRunsOnAndGetsBackInAtCarIn) {
    PlayerController* driver = DriverInCar();
    Count(driver);
    const engine::Vec2 seated = driver->transform().localScale();
    ASSERT_EQ(driver->gameObject().parent(), hull);
    Trigger(0, "CarOut");
    Frames(3);
    ASSERT_EQ(outs, 1);
    EXPECT_FALSE(driver->IsInCar);
    EXPECT_FALSE(driver->isShooting);
    EXPECT_EQ(driver->gameObject().parent(), nullptr);
    EXPECT_FALSE(car->Enabled());
    EXPECT_FLOAT_EQ(driver->transform().localScale().x, seated.x * PlayerController::kFootScale);

    // The car waits further on, where the driver comes out of the house.
    hull->transform().SetPosition({40, 0.6f});
    Trigger(40, "CarIn");
    Seconds(1);
    EXPECT_GT(driver->transform().position().x, 10);
    EXPECT_NEAR(driver->Body()->velocity().x, driver->speed, 0.01f);
    Seconds(3);
    EXPECT_EQ(ins, 1);
    EXPECT_TRUE(driver->IsInCar);
    EXPECT_EQ(driver->gameObject().parent(), hull);
    EXPECT_TRUE(car->Enabled());
    EXPECT_FLOAT_EQ(driver->transform().localScale().x, seated.x);
    EXPECT_NEAR(driver->transform().position().x, 40, 1);
}

TEST_F(DriverCarTest, KeysOAndIGetOutAndInOnceEachOnlyWithDeveloperTools) {
    PlayerController* driver = DriverInCar();
    Count(driver);
    bool& dev = RunOptions::current().dev;
    const bool wasDev = dev;
    dev = false;
    Press(engine::Key::O);
    EXPECT_EQ(outs, 0) << "a player's O does nothing";
    dev = true;
    Press(engine::Key::I);
    EXPECT_EQ(ins, 0);
    Press(engine::Key::O);
    Press(engine::Key::O);
    EXPECT_EQ(outs, 1);
    EXPECT_FALSE(driver->IsInCar);
    Press(engine::Key::I);
    Press(engine::Key::I);
    EXPECT_EQ(ins, 1);
    EXPECT_TRUE(driver->IsInCar);
    EXPECT_EQ(driver->gameObject().parent(), hull);
    dev = wasDev;
}

// Off any vehicle the driver stands straight and stays so, however the vehicle leaned; only the
// beast stays where it is to wait for him.
TEST_F(DriverCarTest, EveryDriverGetsOffUprightWithHisTurnLockedAndOnlyTheBeastWaits) {
    for (const bool beast : {false, true}) {
        const char* what = beast ? "beast" : "car";
        PlayerController* driver = DriverInCar();
        if (beast) engine::GameObject::Create("Raptor", hull)->AddComponent<Raptor>();
        Frames(1);
        ASSERT_EQ(car->raptor.IsValid(), beast);
        driver->Body()->SetFreezeRotation(false);
        hull->transform().SetRotation(20);
        ASSERT_NEAR(driver->transform().rotation(), 20, 1e-2f);

        driver->OutCar();
        ASSERT_FALSE(driver->IsInCar);
        EXPECT_NEAR(driver->transform().rotation(), 0, 1e-2f) << what;
        EXPECT_TRUE(driver->Body()->freezeRotation()) << what;
        EXPECT_EQ(hull->GetComponent<engine::Rigidbody2D>()->bodyType() == engine::RigidbodyType2D::Static, beast) << what;
        Seconds(2);
        EXPECT_NEAR(driver->transform().rotation(), 0, 1e-2f) << what << ": still on his feet";
        engine::Destroy(hull);
        engine::Destroy(&driver->gameObject());
        Frames(1);
    }
}

TEST_F(DriverCarTest, ThrownOutWhenTheCarDies) {
    PlayerController* driver = DriverInCar();
    Count(driver);
    car->OnDie.Raise();
    EXPECT_EQ(outs, 1);
    EXPECT_FALSE(driver->IsInCar);
}

TEST_F(DriverCarTest, ADriverMadeWithoutACarStartsOnFootAndRuns) {
    PlayerController* driver = DriverOnFoot();
    EXPECT_FALSE(driver->IsInCar);
    Seconds(1);
    EXPECT_NEAR(driver->transform().position().x, driver->speed, 1.5f);
    EXPECT_TRUE(driver->grounded);
}

}  // namespace
