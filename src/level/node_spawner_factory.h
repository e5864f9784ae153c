// Makes the seven node spawners for the level generator, each on the child object it is given;
// it sits in the race scene beside the generator.
#pragma once

#include "engine/core/component.h"
#include "level/node_spawner.h"

class IRaceEvents;

class NodeSpawnerFactory : public engine::Component, public ISpawnerFactory {
public:
    // The race the enemies are wired to; may stay null (no revive, no target).
    IRaceEvents* race = nullptr;

    INodeSpawner<GameNode::GroundNode>* CreateGround(const SpawnerSetup& setup) override;
    INodeSpawner<GameNode::DecorNode>* CreateDecor(const SpawnerSetup& setup) override;
    INodeSpawner<GameNode::CollectibleNode>* CreateCollectible(const SpawnerSetup& setup) override;
    INodeSpawner<GameNode::ObjectNode>* CreateObjects(const SpawnerSetup& setup) override;
    INodeSpawner<GameNode::TriggerNode>* CreateTriggers(const SpawnerSetup& setup) override;
    IEnemySpawner* CreateEnemies(const SpawnerSetup& setup, IEnemyHolder* holder) override;
    INodeSpawner<GameNode::ExtraObjectNode>* CreateExtraObjects(const SpawnerSetup& setup) override;
};
