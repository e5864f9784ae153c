// What the node spawners set on the behaviours of the objects they bring to life. The
// collectible, world-object, trigger and enemy behaviours implement these on their components;
// an object without one is spawned all the same, only its behaviour is not set up.
#pragma once

#include "engine/core/event.h"
#include "level/collectible_item_type.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
namespace GameNode {
struct ObjectNode;
}

class ISpawnedCollectible {
public:
    virtual ~ISpawnedCollectible() = default;
    virtual void SetCollectible(CollectibleItemType type, int amount) = 0;
};

class ISpawnedWorldObject {
public:
    virtual ~ISpawnedWorldObject() = default;
    // Immortality, health, damage, explosion, destruction sound and effect, scraps.
    virtual void SetUp(const GameNode::ObjectNode& node) = 0;
};

class ISpawnedTrigger {
public:
    virtual ~ISpawnedTrigger() = default;
    // The action performed on contact; empty for none.
    virtual void SetMethod(std::string_view method) = 0;
};

class ISpawnedEnemy {
public:
    virtual ~ISpawnedEnemy() = default;
    // Applied by the enemy itself when it becomes active.
    virtual void SetMultipliers(float health, float damage) = 0;
    // The revive kills every enemy of the level.
    virtual void Death() = 0;
    // Null when the race has no driver.
    virtual void SetTarget(engine::GameObject* target) = 0;
};

// The death event of an enemy, a boss or the vehicle, as the object markers see it.
class IDeathEvents {
public:
    virtual ~IDeathEvents() = default;
    virtual engine::Event<>& deathEvent() = 0;
};
