// Stands in for the race's HUD in the test scenes that drive a car: one line with the car's
// health, the race's coins and its distance, and buttons that hurt or mend the car and add coins.
#pragma once

#include "devtools/readout_line.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

class RaceLogic;
class TestScenePanel;

class MockLogicGUI : public engine::Component {
public:
    static constexpr float kDamage = 25;
    static constexpr int kCoins = 100;

    engine::Ref<RaceLogic> race;

    // Puts its buttons on the panel and writes to the panel's read-out.
    void AddTo(TestScenePanel& panel);
    void Damage();
    void Repair();
    void AddCoins();

    void Update() override;

private:
    ReadoutLine readout_;
    std::string health_, coins_, distance_;
};
