// Brings the pattern's enemies to life from the scene's enemy holder: one free stack per enemy name.
#pragma once

#include "level/game_node_enemy.h"
#include "level/generator_base.h"
#include "level/placeholder_objects.h"

#include <functional>
#include <map>
#include <set>

class IEnemyHolder;
class IRaceEvents;
class ISpawnedEnemy;

namespace EnemyGeneratorTypes {
struct Enemy {
    engine::GameObject* gameObject = nullptr;
    ISpawnedEnemy* controller = nullptr;
    PlacedNode<GameNode::EnemyNode> enemyNode;
};
}  // namespace EnemyGeneratorTypes

class EnemyGenerator : public GeneratorBase<GameNode::EnemyNode, EnemyGeneratorTypes::Enemy, IEnemySpawner> {
public:
    using Enemy = EnemyGeneratorTypes::Enemy;

    std::map<std::string, std::vector<Enemy*>, std::less<>> enemiesDict;
    // The race the enemies are wired to; set by whoever builds the race scene.
    IRaceEvents* race = nullptr;

    // Enemies come from the holder: see InitCustom.
    void Init(engine::GameObject*, std::string, engine::Camera*, float, int) override {}
    void InitCustom(engine::GameObject* parentObject, engine::Camera* camera, float margin, int stackLength,
                    IEnemyHolder* instances);
    // Every enemy dies on a revive and aims at the race's driver.
    void EnemyesEvents(IEnemyHolder& instances) override;

    Enemy* SpawnNode(const Placed& xml) override;
    void RemoveObject(Enemy* node) override;

protected:
    std::unique_ptr<Enemy> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const Enemy& node) const override { return node.enemyNode; }
    bool SpawnsBefore(float x, float right) const override { return x <= right; }

private:
    Enemy* GetFreeEnemy(const std::string& name);
    void Wire(Enemy& enemy);

    PlaceholderObjects placeholders_;
    std::set<std::string, std::less<>> unknown_;
    // Copies made after the enemies were wired are wired too.
    bool wired_ = false;
};
