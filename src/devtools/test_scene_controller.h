// "CarControllerTest": the player's active vehicle with its driver on the campaign's track, the
// race started without its HUD. Shooting (the rockets and the driver's gun) and the track's
// enemies switch on and off while it drives.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

class LevelGenerator;
class RaceLogic;

namespace engine {
class GameObject;
}

class TestSceneController : public engine::Component {
public:
    static constexpr const char* kSceneName = "CarControllerTest";

    RaceLogic* race = nullptr;
    LevelGenerator* generator = nullptr;
    bool shooting = true;
    bool enemies = true;

    void SetShooting(bool on);
    void SetEnemies(bool on);

    void Start() override;

    static void Register();

private:
    engine::Routine Assemble();

    // The enemy spawner's node: the track's enemies live under it.
    engine::GameObject* enemyNode_ = nullptr;
};
