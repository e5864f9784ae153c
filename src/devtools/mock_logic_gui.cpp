#include "devtools/mock_logic_gui.h"

#include "devtools/test_scene_panel.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "race/race_logic.h"
#include "vehicle/barrel.h"
#include "vehicle/car2d_health_module_base.h"
#include "vehicle/car_controller.h"

#include <cmath>
#include <string>

void MockLogicGUI::AddTo(TestScenePanel& panel) {
    readout = &panel.readout();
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
    const Barrel& health = car->HealthModule()._Barrel();
    car->ChangeHealth(health.MaxValue - health.Value());
}

void MockLogicGUI::AddCoins() {
    if (RaceLogic* r = race.Get()) r->Collect(CollectibleItemType::Coins, kCoins);
}

void MockLogicGUI::Update() {
    RaceLogic* r = race.Get();
    engine::Text* text = readout.Get();
    if (!r || !text) return;
    CarController* car = r->car.Get();
    const int health = car ? static_cast<int>(std::lround(car->HealthModule()._Barrel().Value())) : 0;
    const int distance = static_cast<int>(r->LevelDistance());
    // Written only when a figure changes: the read-out costs nothing while nothing happens.
    if (health == health_ && r->allCoins() == coins_ && distance == distance_) return;
    health_ = health;
    coins_ = r->allCoins();
    distance_ = distance;
    text->SetText(StringExtensions::Localize("TEST_HEALTH") + " " + std::to_string(health_) + "   " +
                  StringExtensions::Localize("TEST_COINS") + " " + std::to_string(coins_) + "   " +
                  StringExtensions::Localize("TEST_DISTANCE") + " " + std::to_string(distance_));
}
