/*
 * Lets a tester change a race's car and coins from a panel and watch the result in one line. AddTo
 * binds the read-out, looks up the words once and adds the buttons; Update then writes the current
 * figures. The race and its car are fetched anew at each press and update, so a missing one is
 * passed over.
 */
#include "devtools/mock_logic_gui.h"

#include "devtools/test_scene_panel.h"
#include "game/flow/string_extensions.h"
#include "race/race_logic.h"
#include "vehicle/barrel.h"
#include "vehicle/car2d_health_module_base.h"
#include "vehicle/car_controller.h"

#include <cmath>

void MockLogicGUI::AddTo(TestScenePanel& panel) {
    readout_.Bind(&panel.readout());
    health_ = StringExtensions::Localize("TEST_HEALTH");
    coins_ = StringExtensions::Localize("TEST_COINS");
    distance_ = StringExtensions::Localize("TEST_DISTANCE");
    panel.Button("Damage", StringExtensions::Localize("TEST_DAMAGE"), [this] { Damage(); });
    panel.Button("Repair", StringExtensions::Localize("TEST_REPAIR"), [this] { Repair(); });
    panel.Button("Coins", StringExtensions::Localize("TEST_ADD_COINS"), [this] { AddCoins(); });
}

void MockLogicGUI::Damage() {
    if (RaceLogic* r = race.Get())
        if (CarController* car = r->car.Get()) car->ChangeHealth(-kDamage);
}

void MockLogicGUI::Repair() {
    RaceLogic* r = race.Get();
    CarController* car = r ? r->car.Get() : nullptr;
    if (!car) return;
    // The change is exactly what is missing: with MaxValue 100 and 40 left it is 60, and a full
    // barrel gives 0.
    const Barrel& health = car->HealthModule()._Barrel();
    car->ChangeHealth(health.MaxValue - health.Value());
}

void MockLogicGUI::AddCoins() {
    if (RaceLogic* r = race.Get()) r->Collect(CollectibleItemType::Coins, kCoins);
}

void MockLogicGUI::Update() {
    RaceLogic* r = race.Get();
    if (!r) return;
    CarController* car = r->car.Get();
    // Rounded, so 74.6 shows as 75; without a car it reads 0 and the coins and distance still
    // appear.
    const long health = car ? std::lround(car->HealthModule()._Barrel().Value()) : 0;
    readout_.Write("{} {}   {} {}   {} {}", health_, health, coins_, r->allCoins(), distance_,
                   static_cast<int>(r->LevelDistance()));
}
