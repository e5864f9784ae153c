// Which bodies are the car's: its hull, tagged "CarMain", and everything hung on it.
#pragma once

namespace engine {
class GameObject;
}

// The car's wheels stand out ahead of its hull and are as tall as a low obstacle, a mine or a
// coin row: whatever they touch, the car touches.
bool IsCarPart(const engine::GameObject& body);
