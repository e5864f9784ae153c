// The garage tour's dark cover, the layer above it and its four windows.
#pragma once

namespace engine {
class GameObject;
}

class TutorialGarage;

// Made on the garage's canvas after everything the tour lifts, before the loading cover.
TutorialGarage* BuildTutorialGarage(engine::GameObject* canvasRoot);
