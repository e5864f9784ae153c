// The scene "GetCoinsAndFuel": the coins-and-fuel window, on a canvas above the garage and the
// race HUD.
#pragma once

namespace engine {
class Scene;
}

void BuildGetCoinsAndFuel(engine::Scene& scene);
