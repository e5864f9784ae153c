// The "Menu" scene: the title, Play, Play endless, the game service's two buttons and the
// settings, with the settings, language and consent windows over them.
#pragma once

namespace engine {
class Scene;
}

void BuildMenuScene(engine::Scene& scene);

// The sprite collections the menu's first frame draws, the garage's the largest; start-up loads
// them ahead while its logo holds still.
inline constexpr const char* kMenuSpriteCollections[] = {"Interface", "HUD", "Garage", "Menu"};
