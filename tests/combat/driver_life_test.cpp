#include "driver_fixture.h"
#include "progress/config.h"
#include "progress/player_data.h"
#include "progress/player_values.h"

#include <gtest/gtest.h>

namespace {

const engine::MessageId kWound("Wound");

class DriverLifeTest : public DriverTest {
protected:
    void Watch(PlayerController* driver) {
        driver->OnDie.Add([this] { ++deaths; });
        driver->OnHeathChanged.Add([this](float ratio) { health.push_back(ratio); });
    }
    void Wound(PlayerController* driver, float value) {
        driver->gameObject().SendMessage(kWound, engine::MessageArg::Of(value));
    }
    int deaths = 0;
    std::vector<float> health;
};

TEST_F(DriverLifeTest, RidingHeTakesNoDamageOnFootTheRamTakesItsShare) {
    PlayerController* driver = DriverInCar();
    Watch(driver);
    Wound(driver, -30);
    EXPECT_TRUE(health.empty());
    driver->OutCar();
    driver->ramCoefficient = 25;
    Wound(driver, -40);
    ASSERT_FALSE(health.empty());
    EXPECT_FLOAT_EQ(health.back(), 0.7f);
}

TEST_F(DriverLifeTest, DiesOnceAtZeroThenNeitherFiresJumpsNorLeavesTheCar) {
    PlayerController* driver = DriverOnFoot();
    Watch(driver);
    int shots = 0;
    driver->OnShoot.Add([&] { ++shots; });
    Wound(driver, -1000);
    driver->BossCollision(nullptr);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(driver->isDie);
    EXPECT_FALSE(driver->Enabled());
    EXPECT_FLOAT_EQ(health.back(), 0);

    driver->Enabled(true);
    driver->isShooting = true;
    Frames(30);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(driver->Body()->velocity().x, 0);
}

TEST_F(DriverLifeTest, ReviveRestoresHealthAndProtectsHimUntilBackInTheCar) {
    PlayerController* driver = DriverInCar();
    Watch(driver);
    driver->OutCar();
    Wound(driver, -1000);
    ASSERT_EQ(deaths, 1);

    driver->Revive();
    EXPECT_TRUE(driver->IsRevived);
    EXPECT_FLOAT_EQ(driver->HealthModule()._Barrel().Value(), driver->HealthModule()._Barrel().MaxValue);
    EXPECT_FLOAT_EQ(health.back(), 1);
    driver->Enabled(true);
    Wound(driver, -1000);
    EXPECT_EQ(deaths, 0 + 1);

    driver->InCar();
    EXPECT_FALSE(driver->IsRevived);
    EXPECT_TRUE(driver->IsInCar);
    // A boss still kills him in the car, as a second death of the race.
    driver->BossCollision(nullptr);
    EXPECT_EQ(deaths, 2);
}

TEST_F(DriverLifeTest, ClothesAddTheirHealthBonuses) {
    Progress::Player().hatActLev = 0;
    Progress::Player().shoesActLev = 4;
    PlayerController* driver = DriverOnFoot();
    const auto settings = Config::Load<PlayerData>("PlayerSettings");
    const auto start = Config::Load<PlayerValues::PlayerStartData>("PlayerStartValue");
    const Barrel& health = driver->HealthModule()._Barrel();
    EXPECT_FLOAT_EQ(health.MaxValue, start._health.BaseValue + settings.Hat + settings.Footwear);
    EXPECT_FLOAT_EQ(health.Value(), health.MaxValue);
    engine::GameObject* hat = driver->gameObject().FindDescendant("Hat");
    engine::GameObject* jacket = driver->gameObject().FindDescendant("Jacket");
    ASSERT_TRUE(hat && jacket);
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_FALSE(jacket->activeSelf());
}

}  // namespace
