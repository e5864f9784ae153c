// Every scene and object template of the game, registered once at start-up.
#pragma once

void RegisterGameScenes();
