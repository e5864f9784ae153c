// The scenes of the start: "Splash", the loading scene "Preloader" and the "Menu".
#pragma once

void RegisterStartUpScenes();
