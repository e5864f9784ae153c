// The objects a race test starts from: the main camera, and a race controller that waits
// disabled until the test starts the race.
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "race/race_logic.h"

inline void CreateMainCamera() {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
}

inline RaceLogic* CreateIdleRaceLogic() {
    auto* race = engine::GameObject::Create("RaceLogic")->AddComponent<RaceLogic>();
    race->SetEnabled(false);
    return race;
}
