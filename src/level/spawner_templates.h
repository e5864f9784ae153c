// The object templates the node spawners pool: "Ground", "Object_Decor", "Object_Collectible",
// "Object_Dynamic" and "Object_Trigger".
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// What the race adds to the spawned objects: their obstacle, pick-up and trigger behaviours.
// The level only places them; the behaviours belong to the combat code.
struct SpawnerBehaviours {
    std::function<void(engine::GameObject&)> collectible;
    std::function<void(engine::GameObject&)> object;
    std::function<void(engine::GameObject&)> trigger;
};

void RegisterSpawnerTemplates(SpawnerBehaviours behaviours = {});
