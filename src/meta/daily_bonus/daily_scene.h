// The daily bonus scene "daily", loaded on top of the menu (or any screen).
#pragma once

namespace engine {
class Scene;
}

void BuildDaily(engine::Scene& scene);
void RegisterDailyScene();
