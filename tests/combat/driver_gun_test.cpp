#include "combat/driver_gun_level.h"
#include "combat/player_gun.h"
#include "combat/shared/item_base.h"
#include "combat/shared/rockets_pool.h"
#include "driver_fixture.h"
#include "progress/config.h"
#include "progress/player_data.h"

#include <gtest/gtest.h>

namespace {

TEST(DriverGunLevel, ChosenByBoughtLevelVehicleAndSuperGun) {
    struct Case {
        int gunActLev, activeCar;
        bool superGun;
        int level;
        Audio::Action sound;
    };
    using A = Audio::Action;
    for (const Case& c : {Case{0, 0, false, 0, A::OnShootGun0}, Case{3, 0, false, 3, A::OnShootGun3},
                          Case{5, 0, false, 5, A::OnShootGun5}, Case{2, 1, false, 5, A::OnShootGun5},
                          Case{0, 4, false, 5, A::OnShootGun5}, Case{2, 0, true, 6, A::OnShootEnemyGun1},
                          Case{5, 3, true, 6, A::OnShootEnemyGun1}}) {
        const int level = DriverGunLevel(c.gunActLev, c.activeCar, c.superGun);
        EXPECT_EQ(level, c.level) << c.gunActLev << " on vehicle " << c.activeCar;
        EXPECT_EQ(DriverShotSound(level), c.sound) << "level " << level;
    }
}

class DriverGunTest : public DriverTest {};

TEST_F(DriverGunTest, SuperGunFiresItsOwnBulletsWithItsTuning) {
    Progress::Player().gunActLev = 2;
    Progress::premium().superGunEquiped = true;
    PlayerController* driver = DriverOnFoot();
    const auto settings = Config::Load<PlayerData>("PlayerSettings");
    const PlayerData::Bullet& super = *settings.GunLevel(kSuperGunLevel);

    EXPECT_EQ(driver->gunLevel(), kSuperGunLevel);
    EXPECT_EQ(driver->BuletName, "Zor_6");
    EXPECT_EQ(driver->rocketsNumber, super.number);
    EXPECT_EQ(driver->storageCapacity, super.magazineCapacity);
    EXPECT_FLOAT_EQ(driver->shootdelay, super.delay);
    EXPECT_EQ(driver->shootSound, Audio::Action::OnShootEnemyGun1);

    driver->isShooting = true;
    Frames(1);
    const auto free = RocketsPool::instance().GetRockets("Zor_6");
    EXPECT_EQ(free.size(), std::size_t(RocketsPool::kStorageSize - super.number));
    ASSERT_FALSE(free.empty());
    EXPECT_EQ(free[0]->Damage(), super.dmg);
}

TEST_F(DriverGunTest, OnAnyVehicleButTheFirstALowGunIsRaisedToLevelFive) {
    Progress::Player().gunActLev = 2;
    Progress::game().activeCar = 1;
    PlayerController* driver = DriverOnFoot();
    const auto settings = Config::Load<PlayerData>("PlayerSettings");
    const PlayerData::Bullet& best = *settings.GunLevel(5);
    EXPECT_EQ(driver->gunLevel(), 5);
    EXPECT_EQ(driver->BuletName, "Zor");
    EXPECT_EQ(driver->storageCapacity, best.magazineCapacity);
    EXPECT_FLOAT_EQ(driver->shootdelay, best.delay);
}

using PlayerGunAim = EngineTest;

TEST_F(PlayerGunAim, NeverMoreThanThirtyUpOrSixtyDown) {
    PlayerGun gun;
    struct Case {
        float dx, dy, degrees;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{1, 0.2f, 11.3099f}, Case{1, 1, 30}, Case{0, 1, 30}, Case{1, -1, -45},
                          Case{0, -1, -60}, Case{-1, 0.1f, 30}, Case{-1, -0.1f, -60}})
        EXPECT_NEAR(gun.AimAngle(c.dx, c.dy), c.degrees, 1e-3) << c.dx << ", " << c.dy;
}

TEST_F(DriverGunTest, GunTurnsTowardATargetAndStopsAtItsReach) {
    struct Case {
        float dy, degrees;
    };
    for (const Case& c : {Case{20, 30}, Case{-12, -60}}) {
        PlayerController* driver = DriverOnFoot({c.dy * 10, 0.1f});
        driver->speed = 0;
        driver->isShooting = true;
        engine::GameObject* gun = driver->gameObject().FindDescendant("Gun");
        ASSERT_NE(gun, nullptr);
        const engine::Vec3 at = gun->transform().position();
        engine::GameObject* target = Wall({at.x + 5, at.y + c.dy}, {1, 1}, "Enemy");
        Seconds(1);
        EXPECT_NEAR(gun->transform().rotation(), c.degrees, 0.5f) << "target " << c.dy << " above";
        engine::Destroy(target);
        engine::Destroy(&driver->gameObject());
        Frames(1);
    }
}

}  // namespace
