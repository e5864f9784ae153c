// The "Menu" scene: the title, Play, Play endless, the game service's two buttons and the
// settings, with the settings, language and consent windows over them.
#pragma once

namespace engine {
class Scene;
}

void BuildMenuScene(engine::Scene& scene);
