// A mine on the road goes off under every vehicle that drives over it, whatever of the vehicle
// touches it first.
#include "car_fixture.h"

#include "combat/projectile_templates.h"
#include "combat/shared/item_base.h"
#include "combat/shared/pool.h"
#include "combat/shared/rockets_pool.h"

namespace {

constexpr float kMineDamage = 30;
constexpr float kMineX = 12;

}  // namespace

TEST_F(CarTest, EveryVehicleDrivingOverAMineSetsItOff) {
    Pool::Init();
    Ground({{-50, 0}, {200, 0}});
    // A fuse longer than the drive, so only a touch sets it off.
    RocketsPool::instance().Init(60, 0, 0, kMineDamage, 0, 0, kMineTemplate, "mines");
    for (int vehicle = 0; vehicle < kVehicleCount; ++vehicle) {
        SCOPED_TRACE(vehicle);
        IItemBase* mine = RocketsPool::instance().GetRocket("mines");
        ASSERT_NE(mine, nullptr);
        mine->Node()->transform().SetPosition({kMineX, 0.3f, 0});
        mine->Node()->SetActive(true);
        mine->Go(nullptr);
        CarController* car = MakeCar(vehicle);
        car->RamCoefficient = 0;
        car->Enabled(true);
        const float before = Health(car);
        for (int frame = 0; frame < 600 && car->transform().position().x < kMineX + 15; ++frame) Frames(1);
        ASSERT_GT(car->transform().position().x, kMineX + 15) << "the vehicle did not get past the mine";
        EXPECT_FALSE(mine->Node()->activeSelf());
        EXPECT_FLOAT_EQ(before - Health(car), kMineDamage) << "one wound, whichever part touched it";
        engine::Destroy(&car->gameObject());
        Frames(1);
    }
}
