#include "combat/rockets_pool.h"
#include "driver_fixture.h"
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

namespace {

class DriverFiringTest : public DriverTest {
protected:
    // Game seconds at which each shot went off.
    std::vector<double> Shots(PlayerController* driver) {
        auto* times = &shots_;
        driver->OnShoot.Add([this, times] { times->push_back(engine().time().time); });
        return {};
    }
    std::vector<double> shots_;
};

TEST_F(DriverFiringTest, OnFootSixShotsApartThenTheReloadThenAgain) {
    PlayerController* driver = DriverOnFoot();
    ASSERT_FALSE(driver->IsInCar);
    driver->storageCapacity = driver->currentCapacity = 5;
    driver->shootdelay = 0.2f;
    driver->rechargeTime = 1;
    Shots(driver);

    driver->isShooting = true;
    Seconds(2.2);
    ASSERT_GE(shots_.size(), 7u);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(shots_[i] - shots_[i - 1], 0.2, 0.03) << "shot " << i;
    EXPECT_NEAR(shots_[6] - shots_[5], 1.0, 0.03);
    EXPECT_EQ(driver->currentCapacity, 4);

    // Between the sixth shot and the seventh the gun was reloading.
    shots_.clear();
    Seconds(1.0);
    EXPECT_EQ(shots_.size(), 5u);
    EXPECT_EQ(driver->currentCapacity, 0);
    Seconds(0.25);
    EXPECT_TRUE(driver->Anim()->GetBool("Recharge"));
    EXPECT_EQ(driver->currentCapacity, 5);

    // Letting go of the button stops the gun.
    driver->isShooting = false;
    shots_.clear();
    Seconds(2);
    EXPECT_TRUE(shots_.empty());
}

TEST_F(DriverFiringTest, BulletsFlyFromTheMuzzleAlongTheGun) {
    PlayerController* driver = DriverOnFoot();
    Shots(driver);
    driver->isShooting = true;
    Frames(1);
    ASSERT_EQ(shots_.size(), 1u);
    std::vector<IItemBase*> free = RocketsPool::instance().GetRockets(driver->BuletName);
    EXPECT_EQ(free.size(), std::size_t(RocketsPool::kStorageSize - 1));
    // The bullets of the driver, unlike the car's rockets, are not stopped by a shortage.
    EXPECT_EQ(driver->BuletName, "Zor");
}

TEST_F(DriverFiringTest, RidingHeFiresOnHisOwnAtTheTuningPaceWithoutReloading) {
    PlayerController* driver = DriverInCar();
    ASSERT_TRUE(driver->IsInCar);
    Shots(driver);
    const float capacity = driver->currentCapacity;
    Seconds(3);
    // 0.2 s apart from the start values: about 15 in three seconds, the magazine untouched.
    EXPECT_NEAR(double(shots_.size()), 3 / 0.2, 2);
    EXPECT_EQ(driver->currentCapacity, capacity);
}

}  // namespace
