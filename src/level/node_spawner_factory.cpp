#include "level/node_spawner_factory.h"

#include "engine/core/game_object.h"
#include "level/collectible_generator.h"
#include "level/decor_generator.h"
#include "level/enemy_generator.h"
#include "level/extra_objects_generator.h"
#include "level/ground_generator.h"
#include "level/object_generator.h"
#include "level/trigger_generator.h"

namespace {

template <typename Spawner>
Spawner* Make(const SpawnerSetup& setup) {
    auto* spawner = setup.parent->AddComponent<Spawner>();
    spawner->Init(setup.parent, setup.templates.empty() ? std::string() : setup.templates.front(), setup.camera,
                  setup.distance, setup.stackLength);
    return spawner;
}

}  // namespace

INodeSpawner<GameNode::GroundNode>* NodeSpawnerFactory::CreateGround(const SpawnerSetup& setup) {
    return Make<GroundGenerator>(setup);
}

INodeSpawner<GameNode::DecorNode>* NodeSpawnerFactory::CreateDecor(const SpawnerSetup& setup) {
    return Make<DecorGenerator>(setup);
}

INodeSpawner<GameNode::CollectibleNode>* NodeSpawnerFactory::CreateCollectible(const SpawnerSetup& setup) {
    return Make<CollectibleGenerator>(setup);
}

INodeSpawner<GameNode::ObjectNode>* NodeSpawnerFactory::CreateObjects(const SpawnerSetup& setup) {
    return Make<ObjectGenerator>(setup);
}

INodeSpawner<GameNode::TriggerNode>* NodeSpawnerFactory::CreateTriggers(const SpawnerSetup& setup) {
    return Make<TriggerGenerator>(setup);
}

IEnemySpawner* NodeSpawnerFactory::CreateEnemies(const SpawnerSetup& setup, IEnemyHolder* holder) {
    auto* spawner = setup.parent->AddComponent<EnemyGenerator>();
    spawner->race = race;
    spawner->InitCustom(setup.parent, setup.camera, setup.distance, setup.stackLength, holder);
    return spawner;
}

INodeSpawner<GameNode::ExtraObjectNode>* NodeSpawnerFactory::CreateExtraObjects(const SpawnerSetup& setup) {
    auto* spawner = setup.parent->AddComponent<ExtraObjectsGenerator>();
    spawner->InitCustom(setup.parent, setup.camera, setup.distance, setup.stackLength, setup.templates);
    return spawner;
}
