// The scene "GameServiceScreen", on a canvas above the garage's windows.
#pragma once

namespace engine {
class Scene;
}

void BuildGameServiceScreen(engine::Scene& scene);
void RegisterGameServiceScreen();
