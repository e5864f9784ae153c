#include "game/game_scenes.h"

#include "game/start_up_scenes.h"

void RegisterGameScenes() { RegisterStartUpScenes(); }
