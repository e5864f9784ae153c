// The developers' scene "TestAch": every call of the game service at a button, to try the
// achievements and leaderboards without playing for them.
#pragma once

namespace engine {
class Scene;
}

void BuildTestAch(engine::Scene& scene);
void RegisterTestAchScene();
