#include "engine/engine_fixture.h"
#include "vehicle/car2d_controller.h"

#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

template <typename Base>
class Traced : public Base {
public:
    Traced(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void onModuleEnable() override { trace_.push_back(name_); }

private:
    Trace& trace_;
    std::string name_;
};

using Car2DControllerTest = EngineTest;

TEST_F(Car2DControllerTest, LookupCreatesAMissingModuleOnceAndFindsAnAuthoredOne) {
    auto* car = engine::GameObject::Create("Car");
    Trace trace;
    auto* authored = car->AddComponent<Traced<Car2DEngineModuleBase>>(trace, "engine");
    auto* controller = car->AddComponent<Car2DController>();

    EXPECT_EQ(&controller->EngineModule(), authored);
    EXPECT_EQ(car->GetComponent<Car2DHealthModuleBase>(), nullptr);
    Car2DHealthModuleBase& health = controller->HealthModule();
    EXPECT_EQ(car->GetComponent<Car2DHealthModuleBase>(), &health);
    EXPECT_EQ(&controller->HealthModule(), &health) << "cached, not made again";

    // Turbo and jump are the one power module of the vehicle.
    EXPECT_EQ(&controller->TurboModule(), &controller->JumpModule());
    std::vector<Car2DPowerModuleBase*> power;
    car->GetComponents(power);
    EXPECT_EQ(power.size(), 1u);

    Car2DAnimatorSkiner& skin = controller->SkinerModule();
    EXPECT_EQ(car->GetComponent<Car2DAnimatorSkiner>(), &skin);
    Car2DWeaponModuleBase& weapon = controller->WeaponModule();
    EXPECT_EQ(car->GetComponent<Car2DWeaponModuleBase>(), &weapon);
}

TEST_F(Car2DControllerTest, EnablingSwitchesTheModulesInOrder) {
    auto* car = engine::GameObject::Create("Car");
    Trace trace;
    car->AddComponent<Traced<Car2DSuspensionModuleBase>>(trace, "suspension");
    car->AddComponent<Traced<Car2DPowerModuleBase>>(trace, "power");
    car->AddComponent<Traced<Car2DEngineModuleBase>>(trace, "engine");
    car->AddComponent<Traced<Car2DHealthModuleBase>>(trace, "health");
    car->AddComponent<Traced<Car2DWeaponModuleBase>>(trace, "weapon");
    auto* controller = car->AddComponent<Car2DController>();
    EXPECT_TRUE(controller->Enabled());
    // Every module stays off until the vehicle is switched on.
    EXPECT_FALSE(controller->WeaponModule().moduleEnabled());
    EXPECT_FALSE(controller->HealthModule().moduleEnabled());
    EXPECT_FALSE(controller->EngineModule().moduleEnabled());
    EXPECT_FALSE(controller->JumpModule().moduleEnabled());
    EXPECT_FALSE(controller->SuspensionModule().moduleEnabled());

    controller->Enabled(true);
    EXPECT_EQ(trace, (Trace{"weapon", "health", "engine", "power", "suspension"}));
    trace.clear();
    controller->Enabled(true);
    EXPECT_TRUE(trace.empty()) << "no flag rose";

    controller->Enabled(false);
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(controller->HealthModule().moduleEnabled());
    EXPECT_FALSE(controller->SuspensionModule().moduleEnabled());
    EXPECT_TRUE(trace.empty());

    controller->Enabled(true);
    // The power module rises as the turbo; as the jump it is already up.
    EXPECT_EQ(trace, (Trace{"weapon", "health", "engine", "power", "suspension"}));
}

TEST_F(Car2DControllerTest, ModulesBeforeInitDoNothing) {
    auto* car = engine::GameObject::Create("Car");
    auto* controller = car->AddComponent<Car2DController>();
    Car2DHealthModuleBase& health = controller->HealthModule();
    health._Barrel().MaxValue = 100;
    health._Barrel().Value(100);
    controller->ChangeHealth(-30);
    EXPECT_FLOAT_EQ(health._Barrel().Value(), 100.0f);

    auto* item = engine::GameObject::Create("rocket");
    item->SetActive(false);
    controller->WeaponModule()._Barrel().MaxValue = 3;
    controller->WeaponModule()._Barrel().Value(3);
    controller->Fire(item);
    EXPECT_FALSE(item->activeSelf());
}

}  // namespace
