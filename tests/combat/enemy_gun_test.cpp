#include "combat/enemy_gun.h"
#include "combat/shared/rockets_pool.h"
#include "enemy_fixture.h"

#include <cmath>

namespace {

class EnemyGunTest : public EnemyTest {
protected:
    // The sentry from its template, at the origin.
    EnemyGun* Sentry() {
        engine::GameObject* sentry = engine().templates().Instantiate("Dcr_Senti_01");
        return sentry->GetComponentInChildren<EnemyGun>();
    }
};

TEST_F(EnemyGunTest, FiringSectorsLimitTheAim) {
    EnemyGun gun;
    gun.ForvardAngle = 90;
    gun.BackAngle = 90;
    struct Case {
        float aim, turned;
    };
    for (const Case& c : {Case{30, 30}, Case{80, 45}, Case{-60, -45}, Case{170, 170}, Case{100, 135},
                          Case{-100, -135}, Case{-180, -180}})
        EXPECT_FLOAT_EQ(gun.SectorAngle(c.aim), c.turned) << c.aim;
    gun.ForvardAngle = gun.BackAngle = 180;
    EXPECT_FLOAT_EQ(gun.SectorAngle(89), 89);
    EXPECT_FLOAT_EQ(gun.SectorAngle(91), 91);
}

TEST_F(EnemyGunTest, RegistersItsEnemysStorage) {
    EnemyGun* gun = Sentry();
    EXPECT_EQ(gun->StorageKey(), "Dcr_Senti_01_enemy_laser1");
    EXPECT_NE(RocketsPool::instance().GetRocket("Dcr_Senti_01_enemy_laser1"), nullptr);
}

TEST_F(EnemyGunTest, FiresBurstsOfTenAFifthOfASecondApartThenReloadsThreeSeconds) {
    EnemyGun* gun = Sentry();
    ASSERT_EQ(gun->Ammo, 10);
    ASSERT_FLOAT_EQ(gun->Frequency, 5);
    ASSERT_FLOAT_EQ(gun->ReloadTime, 3);
    Car({12, 0.5f});
    std::vector<double> shots;
    int ammo = gun->CurrentAmmo;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Frames(1);
        if (gun->CurrentAmmo < ammo) shots.push_back(frame * kFrame);
        ammo = gun->CurrentAmmo;
    }
    ASSERT_GE(shots.size(), 11u);
    // A fifth of a second counted down, then the frame that shoots.
    const auto spaced = [](double gap) { return gap > 0.2 + kFrame / 2 && gap < 0.2 + 2.5 * kFrame; };
    for (std::size_t i = 1; i < 10; ++i) EXPECT_TRUE(spaced(shots[i] - shots[i - 1])) << i << ": " << shots[i] - shots[i - 1];
    EXPECT_NEAR(shots[10] - shots[9], 0.2 + 3, 0.1);
    EXPECT_TRUE(spaced(shots[11] - shots[10])) << shots[11] - shots[10];
}

TEST_F(EnemyGunTest, TheFrameThatEndsTheWaitOnlyCountsTheShotComesInTheNext) {
    EnemyGun* gun = Sentry();
    Car({12, 0.5f});
    Frames(1);
    const float dt = engine::GameTime().deltaTime;
    ASSERT_GT(dt, 0);
    gun->time = dt;
    const int ammo = gun->CurrentAmmo;
    gun->Shoot();
    EXPECT_EQ(gun->CurrentAmmo, ammo) << "the wait ran out in this frame, and that is all it does";
    EXPECT_LE(gun->time, 0);
    gun->Shoot();
    EXPECT_EQ(gun->CurrentAmmo, ammo - 1);
    EXPECT_NEAR(gun->time, 1 / gun->Frequency, 1e-6f);
}

TEST_F(EnemyGunTest, KeepsATargetThatLeftItsRadiusUntilTheNextWatch) {
    engine::GameObject* car = Car({10, 0.5f});
    EnemyGun* gun = Sentry();
    Frames(30);
    ASSERT_EQ(gun->Target.Get(), car);
    car->transform().SetPosition({gun->Radius + 20, 0.5f});
    Frames(20);
    EXPECT_EQ(gun->Target.Get(), car) << "the watch runs once a second";
    Frames(20);
    EXPECT_EQ(gun->Target.Get(), nullptr);
}

TEST_F(EnemyGunTest, TurnsTowardItsTargetWithinTheSector) {
    Car({3, 10});  // well above the front: beyond the 45 degrees the sector allows
    EnemyGun* gun = Sentry();
    gun->ForvardAngle = 90;
    Frames(120);
    EXPECT_NEAR(gun->transform().rotation(), 45, 1);
}

}  // namespace
