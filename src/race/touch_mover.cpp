#include "race/touch_mover.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <algorithm>

float TouchMover::Factor(float a) {
    if (a < 0.5f) return -(1 - 2 * a);
    return 1 - 2 * (0.5f / a - 0.5f);
}

void TouchMover::Update() {
    engine::Engine& engine = engine::Engine::Get();
    const engine::Input& input = engine.input();
    engine::Vec2 pointer;
    if (!input.touches().empty())
        pointer = input.touches().front().position;
    else if (input.GetMouseButton(0))
        pointer = input.mousePosition();
    else
        return;
    const engine::Application& app = engine.application();
    const engine::Vec2 p{pointer.x / static_cast<float>(std::max(app.screenWidth, 1)),
                         pointer.y / static_cast<float>(std::max(app.screenHeight, 1))};
    const float step = engine.time().deltaTime * speed;
    transform().Translate({step * Factor(p.x), step * Factor(p.y), 0});
}
