// "EnemyTestScene": every enemy of the roster in a row on flat ground, each aimed at the driver of
// the player's vehicle driving up to them. Their guns and the enemies themselves switch on and off.
#pragma once

#include "devtools/readout_line.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

class EnemyGun;
class RaceLogic;

namespace engine {
class GameObject;
}

class EnemySceneController : public engine::Component {
public:
    static constexpr const char* kSceneName = "EnemyTestScene";
    // The first enemy stands this far ahead of the car, the others this far apart.
    static constexpr float kFirstX = 40;
    static constexpr float kSpacing = 14;
    static constexpr float kFlightHeight = 6;

    RaceLogic* race = nullptr;
    ReadoutLine readout;
    bool shooting = true;
    bool enemies = true;

    const std::vector<engine::GameObject*>& row() const { return row_; }
    void SetShooting(bool on);
    void SetEnemies(bool on);

    void Start() override;
    void Update() override;

    static void Register();

private:
    engine::Routine Assemble();
    void PlaceRow();

    std::vector<engine::GameObject*> row_;
    std::vector<EnemyGun*> guns_;
    std::string enemiesWord_, killsWord_;
};
