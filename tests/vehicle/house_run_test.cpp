// Every vehicle on the test track: the driver leaves at the house, runs through it on foot firing
// while the button is held, and gets back in where the level parks the car after it.
#include "car_fixture.h"
#include "combat/player_controller.h"
#include "combat/world_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "test_track.h"

namespace {

class HouseRunTest : public CarTest, public ::testing::WithParamInterface<int> {
protected:
    // His collider reaches up to the top of his box at the scale he is drawn, no further.
    static bool FitsHisSize(PlayerController& driver) {
        const auto* box = driver.gameObject().GetComponent<engine::BoxCollider2D>();
        const float scale = driver.transform().lossyScale().y;
        const float top = (box->offset().y + box->size().y / 2) * scale;
        const engine::Vec2 feet = driver.transform().position().xy();
        return box->OverlapPoint(feet + engine::Vec2{0, top * 0.95f}) && !box->OverlapPoint(feet + engine::Vec2{0, top * 1.05f});
    }
};

TEST_P(HouseRunTest, OutAtTheHouseThroughItFiringAndBackIn) {
    const int vehicle = GetParam();
    // Hears the driver's reports of running into and out of the house.
    WorldRaceRecorder race;
    TestTrack::Build();
    const TestTrack::House house = TestTrack::BuildHouse();
    auto* hits = house.target->AddComponent<DamageReceiver>();
    CarController* car = MakeCar(vehicle, {-20, RideHeight(vehicle) + kDrop});
    race.car = &car->gameObject();
    Frames(1);
    auto* driver = car->Player()->GetComponent<PlayerController>();
    driver->Enabled(true);
    const engine::Vec2 seated = driver->transform().localScale();
    EXPECT_TRUE(FitsHisSize(*driver)) << "seated, vehicle " << vehicle;

    int outs = 0, ins = 0, shotsBeforeHouse = 0, shotsInHouse = 0;
    float outAt = 0, footScale = 0;
    bool inHouseWhileOut = true, fitsOnFoot = true;
    bool carDisabledWhileOut = true;
    driver->OnOutCar.Add([&] {
        ++outs;
        outAt = driver->transform().position().x;
    });
    driver->OnInCar.Add([&] { ++ins; });
    driver->OnShoot.Add([&] {
        if (driver->IsInCar) return;
        const float x = driver->transform().position().x;
        if (x < TestTrack::kHouseStart) ++shotsBeforeHouse;
        if (x >= TestTrack::kHouseStart && x <= TestTrack::kHouseEnd) ++shotsInHouse;
    });

    for (int frame = 0; frame < 60 * 60 && !(ins > 0 && car->transform().position().x > TestTrack::kCarInX + 15); ++frame) {
        const float x = car->transform().position().x;
        if (car->jumpNum == 0 && x > TestTrack::kGapStart - 3 && x < TestTrack::kGapStart) car->Jump(true);
        if (!driver->IsInCar) {
            // The fire button is held only inside the house.
            const float at = driver->transform().position().x;
            driver->isShooting = at >= TestTrack::kHouseStart && at <= TestTrack::kHouseEnd;
            carDisabledWhileOut = carDisabledWhileOut && !car->Enabled();
            // The camera comes near the zone after the house: the level brings it to life,
            // which parks the car there.
            if (at > (TestTrack::kHouseStart + TestTrack::kHouseEnd) / 2) house.carSpawn->SetActive(true);
            footScale = driver->transform().localScale().x;
            fitsOnFoot = fitsOnFoot && FitsHisSize(*driver);
            inHouseWhileOut = inHouseWhileOut && !race.inHouse.empty() && race.inHouse.back();
        }
        Frames(1);
    }

    EXPECT_EQ(outs, 1) << "vehicle " << vehicle;
    EXPECT_NEAR(outAt, TestTrack::kCarOutX, 3) << "vehicle " << vehicle;
    EXPECT_TRUE(carDisabledWhileOut) << "vehicle " << vehicle;
    const float onFoot = driver->nameCar == PlayerController::kBeastCar ? PlayerController::kBeastRiderFootScale
                                                                        : seated.x * PlayerController::kFootScale;
    EXPECT_FLOAT_EQ(footScale, onFoot) << "vehicle " << vehicle;
    EXPECT_TRUE(fitsOnFoot) << "vehicle " << vehicle;
    EXPECT_EQ(shotsBeforeHouse, 0) << "vehicle " << vehicle;
    EXPECT_GE(shotsInHouse, 5) << "vehicle " << vehicle;
    EXPECT_FALSE(hits->damage.empty()) << "the target in the house is hit, vehicle " << vehicle;
    EXPECT_EQ(house.carSpawn->tag(), "CarIn");

    ASSERT_EQ(ins, 1) << "vehicle " << vehicle;
    EXPECT_TRUE(driver->IsInCar);
    EXPECT_EQ(driver->gameObject().parent(), &car->gameObject());
    EXPECT_TRUE(car->Enabled());
    EXPECT_TRUE(inHouseWhileOut);
    ASSERT_FALSE(race.inHouse.empty());
    EXPECT_FALSE(race.inHouse.back()) << "out of the house at the end";
    EXPECT_FLOAT_EQ(driver->transform().localScale().x, seated.x) << "seated at his size again, vehicle " << vehicle;
    EXPECT_GT(car->transform().position().x, TestTrack::kCarInX + 15) << "and drives on, vehicle " << vehicle;
    EXPECT_GT(car->transform().position().y, 0) << "vehicle " << vehicle;
}

INSTANTIATE_TEST_SUITE_P(AllVehicles, HouseRunTest, ::testing::Range(0, kVehicleCount));

}  // namespace
