// What the level generator asks of the node spawners: each takes the records of a placed
// pattern and brings them to life near the camera later. The generator creates them through a
// spawner factory, one child object per spawner.
#pragma once

#include "engine/core/vector.h"
#include "level/game_node.h"
#include "level/x_node.h"

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class IEnemyHolder;  // level/enemy_holder_interface.h

// Records of one kind, in increasing x.
template <typename Node>
class INodeSpawner {
public:
    virtual ~INodeSpawner() = default;
    // Records already in level positions; the spawner keeps them.
    virtual void AddObjects(std::vector<Node> nodes) = 0;
    // Records already in level positions, copied: the caller reuses its list for the next pattern.
    virtual void AddCopies(std::span<const Node> nodes) { AddObjects(std::vector<Node>(nodes.begin(), nodes.end())); }
    // Records of a library pattern placed at `offset`, which must outlive the spawner (the race's
    // pattern library does). A spawner that keeps references instead of copies overrides this;
    // by default the records are copied into level positions and added.
    virtual void AddPlaced(std::span<const Node> nodes, engine::Vec2 offset) {
        std::vector<Node> copies;
        copies.reserve(nodes.size());
        for (const Node& n : nodes) {
            Node& copy = copies.emplace_back(n.Clone());
            MoveNode(copy, offset);
            if constexpr (requires { copy.decors; })
                for (auto& d : copy.decors) MoveNode(d, offset);
        }
        AddObjects(std::move(copies));
    }
    // Room for this many waiting records, so that placing a pattern allocates nothing.
    virtual void ReserveRecords(std::size_t) {}
};

class IEnemySpawner : public INodeSpawner<GameNode::EnemyNode> {
public:
    // Wires the holder's enemies to the race: the revive event and the driver as target.
    virtual void EnemyesEvents(IEnemyHolder& holder) = 0;
};

// How a spawner is set up.
struct SpawnerSetup {
    // The child object of the generator that carries the spawner and parents its objects.
    engine::GameObject* parent = nullptr;
    engine::Camera* camera = nullptr;
    // The object templates by name: one for most spawners, the template list for extra objects,
    // none for enemies (they come from the holder).
    std::vector<std::string> templates;
    // Spawn and despawn margin beyond the view's edges.
    float distance = 0;
    // Free objects made in advance.
    int stackLength = 0;
};

// Puts a spawner on setup.parent and initialises it; the spawner lives as long as that object.
class ISpawnerFactory {
public:
    virtual ~ISpawnerFactory() = default;
    virtual INodeSpawner<GameNode::GroundNode>* CreateGround(const SpawnerSetup& setup) = 0;
    virtual INodeSpawner<GameNode::DecorNode>* CreateDecor(const SpawnerSetup& setup) = 0;
    virtual INodeSpawner<GameNode::CollectibleNode>* CreateCollectible(const SpawnerSetup& setup) = 0;
    virtual INodeSpawner<GameNode::ObjectNode>* CreateObjects(const SpawnerSetup& setup) = 0;
    virtual INodeSpawner<GameNode::TriggerNode>* CreateTriggers(const SpawnerSetup& setup) = 0;
    // `holder` may be null when the scene has no enemy holder.
    virtual IEnemySpawner* CreateEnemies(const SpawnerSetup& setup, IEnemyHolder* holder) = 0;
    virtual INodeSpawner<GameNode::ExtraObjectNode>* CreateExtraObjects(const SpawnerSetup& setup) = 0;
};
