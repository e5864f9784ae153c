// The scene "DialogCanvas": the four dialog panels, on a canvas above the garage and the race HUD
// and below the coins-and-fuel window that the no-fuel panel opens.
#pragma once

namespace engine {
class Scene;
}

void BuildDialogCanvas(engine::Scene& scene);
