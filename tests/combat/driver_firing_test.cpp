#include "combat/shared/item_base.h"
#include "combat/shared/rockets_pool.h"
#include "driver_fixture.h"
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

namespace {

class DriverFiringTest : public DriverTest {
protected:
    // Keeps the game second of every shot in shots_.
    void Shots(PlayerController* driver) {
        driver->OnShoot.Add([this] { shots_.push_back(engine().time().time); });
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
    for (int i = 0; i < 200 && shots_.size() < 6; ++i) Frames(1);
    ASSERT_EQ(shots_.size(), 6u);
    Seconds(0.5);
    EXPECT_EQ(shots_.size(), 6u);
    EXPECT_TRUE(driver->Anim()->GetBool("Recharge"));
    EXPECT_EQ(driver->currentCapacity, 5);

    Seconds(3);
    ASSERT_GE(shots_.size(), 13u);
    for (std::size_t i = 1; i < 13; ++i) {
        const double gap = i % 6 == 0 ? 1.0 : 0.2;
        EXPECT_NEAR(shots_[i] - shots_[i - 1], gap, 0.03) << "shot " << i;
    }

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
    engine::Vec3 muzzle;
    float angle = 0;
    driver->OnShoot.Add([&] {
        muzzle = driver->ShootPoint->transform().position();
        angle = driver->ShootPoint->transform().rotation();
    });
    Frames(1);
    ASSERT_EQ(shots_.size(), 1u);
    EXPECT_EQ(driver->BuletName, "Zor");
    IItemBase* flying = nullptr;
    for (const RocketsPool::Item& item : RocketsPool::instance().Items)
        if (item.ItemName == "Zor")
            for (IItemBase* b : item.Storage)
                if (b->Node()->activeSelf()) flying = b;
    ASSERT_NE(flying, nullptr);
    EXPECT_FLOAT_EQ(flying->Node()->transform().rotation(), angle);
    // One frame of flight past the point just ahead of the muzzle.
    EXPECT_GT(flying->Node()->transform().position().x, muzzle.x + 1);
    EXPECT_NEAR(flying->Node()->transform().position().y, muzzle.y, 0.5f);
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
