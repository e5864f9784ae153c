// Which bodies are the car's: its hull, tagged "CarMain", and everything hung on it.
#pragma once

namespace engine {
class GameObject;
}

// The car's wheels stand out ahead of its hull and are as tall as a low obstacle, a mine or a
// coin row: whatever they touch, the car touches.
bool IsCarPart(const engine::GameObject& body);

// The car as a body on the road: its hull and its wheels (the solid circles below it that are
// not the driver's), without what merely rides along (the driver's gear, the aura, the bars).
// The bigger cars clear a low enemy with the hull, so their wheels meet it for them.
bool IsCarBody(const engine::GameObject& body);
