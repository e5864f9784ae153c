// The scene "HouseVideo": the house promotion on a canvas above every window.
#pragma once

namespace engine {
class Scene;
}

void BuildHouseVideo(engine::Scene& scene);
// The video scene, and the banner strip drawn for the house network.
void RegisterHouseVideo();
