#include "game/game_scenes.h"

#include "game/start_up_scenes.h"
#include "game/trip_scene.h"

void RegisterGameScenes() {
    RegisterStartUpScenes();
    RegisterTripScene();
}
