// Every scene and object template of the game, registered once per engine from here, lower
// subsystems first. Each subsystem registers only its own; a name registered twice is refused.
#pragma once

// Every object template: the level's, the pools', the vehicles' (each carrying the driver), then
// combat's.
void RegisterGameTemplates();
// The services plugged into the progress, every template (above), then every scene: start-up, the
// race "Trip", its HUD "GUI", the windows opened on top ("GetCoinsAndFuel", "DialogCanvas").
void RegisterGameScenes();
