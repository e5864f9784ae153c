// The race HUD scene "GUI", loaded on top of the race.
#pragma once

void RegisterGuiScene();
