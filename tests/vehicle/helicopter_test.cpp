// The revive helicopter lands on the ground ahead, carries the wrecked car in and sets it down
// repaired on its wheels there, whatever the ground's height and the vehicle's size: the driver,
// running on, meets it.
#include "car_fixture.h"

#include "combat/shared/pool.h"
#include "game/flow/game.h"
#include "vehicle/helicopter_script.h"

namespace {

class HelicopterTest : public CarTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float kGround = 10;
    // The driver died on a hilltop; the road ahead runs lower.
    static constexpr float kHill = 30;
    static constexpr float kAhead = 100;
};

TEST_P(HelicopterTest, SetsTheCarDownOnItsWheels) {
    const int vehicle = GetParam();
    Pool::Init();
    Ground({{-100, kHill}, {40, kHill}, {70, kGround}, {400, kGround}});
    CarController* car = MakeCar(vehicle, {0, kHill + RideHeight(vehicle) + kDrop});
    Game::SetRaceCar(car, nullptr);
    Seconds(1);
    car->Death();
    ASSERT_FALSE(car->gameObject().activeSelf());

    engine::GameObject* helicopter =
        engine::Engine::Get().templates().Instantiate(HelicopterScript::kTemplateName, {5, 40, 0});
    EXPECT_FLOAT_EQ(helicopter->transform().position().y, kGround) << "landed on the ground ahead";
    EXPECT_NE(car->gameObject().parent(), nullptr) << "carried";
    car->Revive();

    Seconds(HelicopterScript::kDropTime + 0.1);
    EXPECT_EQ(car->gameObject().parent(), nullptr) << "let go";
    EXPECT_GT(car->Body()->position().y, kGround + RideHeight(vehicle)) << "above its wheels when let go";
    Seconds(2);
    EXPECT_NEAR(car->Body()->position().x, 5 + kAhead, 1) << "vehicle " << vehicle;
    EXPECT_NEAR(car->Body()->position().y, kGround + RideHeight(vehicle), 0.1f) << "vehicle " << vehicle;
    EXPECT_NEAR(car->Body()->rotation(), 0, 2) << "vehicle " << vehicle;
    EXPECT_FALSE(helicopter->activeSelf()) << "flown away";
    Game::SetRaceCar(nullptr, nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllVehicles, HelicopterTest, ::testing::Range(0, kVehicleCount));

}  // namespace
