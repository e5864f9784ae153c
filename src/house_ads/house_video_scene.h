// The scene "HouseVideo": the house promotion on a canvas above every window.
#pragma once

namespace engine {
class Scene;
}

void BuildHouseVideo(engine::Scene& scene);
void RegisterHouseVideo();
