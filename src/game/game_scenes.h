// Every scene and object template of the game, registered once per engine from here, lower
// subsystems first. Each subsystem registers only its own; a name registered twice is refused.
#pragma once

// Every object template: the level's, then combat's, then the vehicles'.
void RegisterGameTemplates();
// Every template (above), then every scene: start-up, the race "Trip", its HUD "GUI".
void RegisterGameScenes();
