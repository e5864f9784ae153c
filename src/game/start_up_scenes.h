// The scenes of the start: "Splash", the loading scene "Preloader", and the "Menu" they lead to.
#pragma once

void RegisterStartUpScenes();
