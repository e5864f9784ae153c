#include "car_fixture.h"

#include "engine/physics/box_collider_2d.h"
#include "vehicle/collision_event.h"

#include <algorithm>

#include <cmath>

namespace {

struct WoundCase {
    float shield, wound, ram;
    float shieldAfter, healthLost;
    std::vector<float> refreshRaised;
};

}  // namespace

TEST_F(CarTest, WoundGoesThroughTheShieldThenTheRam) {
    const WoundCase cases[] = {
        {50, -80, 25, -30, 22.5f, {-0.05f}},
        {0, -40, 25, 0, 30, {}},
        {200, -80, 25, 120, 0, {0.2f}},
    };
    for (const WoundCase& c : cases) {
        CarController* car = MakeCar(0);
        car->RestoredValue = c.shield;
        car->RamCoefficient = c.ram;
        std::vector<float> raised;
        car->OnRefreshChanged.Add([&](float v) { raised.push_back(v); });
        const float before = Health(car);
        car->Wound(c.wound);
        EXPECT_FLOAT_EQ(car->RestoredValue, c.shieldAfter);
        EXPECT_FLOAT_EQ(before - Health(car), c.healthLost);
        ASSERT_EQ(raised.size(), c.refreshRaised.size());
        for (std::size_t i = 0; i < raised.size(); ++i) EXPECT_NEAR(raised[i], c.refreshRaised[i], 1e-6f);
        engine::Destroy(&car->gameObject());
        Frames(1);
    }
}

TEST_F(CarTest, RefillClampsTheShieldAndStillReports) {
    CarController* car = MakeCar(0);
    std::vector<float> raised;
    car->OnRefreshChanged.Add([&](float v) { raised.push_back(v); });
    for (float start : {600.0f, -30.0f}) {
        car->RestoredValue = start;
        car->BestoreCharge = 1;
        car->RestoreHealth();
    }
    EXPECT_FLOAT_EQ(car->RestoredValue, car->RestoreHealthVelue - 30);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_FLOAT_EQ(raised[0], 1);
    EXPECT_EQ(car->BestoreCharge, 0);
}

TEST_F(CarTest, HealthReachingZeroReportsThenDies) {
    CarController* car = MakeCar(0);
    car->RamCoefficient = 0;
    std::vector<std::string> heard;
    car->OnHeathChanged.Add([&](float v) { heard.push_back("health " + std::to_string(v)); });
    car->OnDie.Add([&] { heard.push_back("die"); });
    car->Wound(-Health(car));
    EXPECT_EQ(heard, (std::vector<std::string>{"health 0.000000", "die"}));
    EXPECT_FALSE(car->gameObject().activeSelf());
    EXPECT_FALSE(car->Enabled());
}

TEST_F(CarTest, TwoJumpsBetweenLandings) {
    Ground({{-50, 0}, {50, 0}});
    CarController* car = MakeCar(0);
    Seconds(1);
    for (int press = 0; press < 3; ++press) car->Jump(true);
    EXPECT_EQ(car->jumpNum, 2);
    Frames(1);
    EXPECT_GT(car->Body()->velocity().y, 1);
    Seconds(3);
    EXPECT_FALSE(car->isFalling);
    EXPECT_EQ(car->jumpNum, 0);
    car->Jump(true);
    EXPECT_EQ(car->jumpNum, 1);
}

TEST_F(CarTest, TiltBeyondTheLimitIsTurnedBack) {
    struct Tilt {
        float degrees, request;
    };
    for (const Tilt t : {Tilt{30, 0}, Tilt{40, -1}, Tilt{-25, 0}, Tilt{-35, 1}}) {
        CarController* car = MakeCar(0, {0, 20});
        car->Body()->gameObject().transform().SetRotation(t.degrees);
        car->FixedUpdate();
        EXPECT_EQ(car->SuspensionModule().direction, t.request) << t.degrees;
        engine::Destroy(&car->gameObject());
        Frames(1);
    }
}

TEST_F(CarTest, TripleRocketsRestartAndGiveWayToTheBerserker) {
    CarController* car = MakeCar(0);
    car->TripleRockets();
    Seconds(10);
    car->TripleRockets();
    EXPECT_NEAR(car->tripleRocketsTime, CarController::kTripleRocketsTime, 0.05f);
    Seconds(14);
    EXPECT_EQ(car->rocketsNumber, 3);
    Seconds(2);
    EXPECT_EQ(car->rocketsNumber, 1);
    EXPECT_FALSE(car->IsTripleRokcets);

    car->BerserkerCharge = 1;
    car->Berserker();
    ASSERT_TRUE(car->IsBerserker);
    car->TripleRockets();
    EXPECT_FALSE(car->IsTripleRokcets);
    EXPECT_EQ(car->rocketsNumber, 1);
}

TEST_F(CarTest, BerserkerRaisesSpeedTakesNoDamageAndUndoesItAll) {
    CarController* car = MakeCar(0);
    const float speed = car->EngineModule().MaxSpeed;
    const float health = Health(car);
    car->BerserkerCharge = 1;
    car->Berserker();
    Frames(1);
    car->Wound(-50);
    EXPECT_FLOAT_EQ(Health(car), health);
    EXPECT_FLOAT_EQ(car->EngineModule().MaxSpeed, speed * CarController::kBerserkerSpeed);
    Seconds(car->berserkerTimeValue + 0.5f);
    EXPECT_FALSE(car->IsBerserker);
    EXPECT_FLOAT_EQ(car->EngineModule().MaxSpeed, speed);
    EXPECT_TRUE(car->EnableControlls);
}

TEST_F(CarTest, RocketsGoForTheNearestTargetAhead) {
    Ground({{-50, 0}, {50, 0}});
    CarController* car = MakeCar(0);
    Seconds(0.5);
    auto enemy = [&](float dx, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(engine::Physics2D::NameToLayer("Enemy"));
        go->transform().SetPosition({car->transform().position().x + dx, 3, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        return go;
    };
    enemy(-4, "behind");
    enemy(20, "far ahead");
    engine::GameObject* near = enemy(9, "near ahead");
    Frames(1);
    car->WeaponModule().canShoot = true;
    car->Fire();
    EXPECT_EQ(car->WeaponModule().newTarget.Get(), near);
    EXPECT_EQ(car->WeaponModule().Targets.size(), 2u);
    EXPECT_FALSE(car->WeaponModule().canShoot);
}

TEST_F(CarTest, WheelsSmokeOnlyWhileRollingOnTheGround) {
    Ground({{-50, 0}, {200, 0}});
    CarController* car = MakeCar(0);
    car->Enabled(false);
    Seconds(2);
    std::vector<CollisionEvent*> wheels;
    car->gameObject().GetComponentsInChildren(wheels);
    ASSERT_EQ(wheels.size(), 2u);
    auto smoking = [&] {
        return std::any_of(wheels.begin(), wheels.end(), [](CollisionEvent* w) { return w->particle->isEmitting(); });
    };
    EXPECT_FALSE(smoking());
    car->Enabled(true);
    Seconds(1);
    EXPECT_TRUE(smoking());
}
