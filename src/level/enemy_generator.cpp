#include "level/enemy_generator.h"

#include "level/enemy_holder_interface.h"
#include "level/race_events.h"
#include "level/spawned_behaviours.h"

void EnemyGenerator::InitCustom(engine::GameObject* parentObject, engine::Camera* camera, float margin, int,
                                IEnemyHolder* instances) {
    parent = parentObject;
    followCamera = camera;
    distance = margin;
    if (!instances) return;
    for (std::size_t i = 0; i < instances->enemyCount(); ++i) {
        engine::GameObject* enemy = instances->enemy(i);
        if (!enemy) continue;
        std::vector<Enemy*>& stack = enemiesDict[enemy->name()];
        enemy->SetParent(parent, true);
        enemy->SetActive(false);
        stack.push_back(Own(Wrap(enemy)));
    }
}

std::unique_ptr<EnemyGenerator::Enemy> EnemyGenerator::Wrap(engine::GameObject* object) {
    auto e = std::make_unique<Enemy>();
    e->gameObject = object;
    e->controller = object->GetComponent<ISpawnedEnemy>();
    if (wired_) Wire(*e);
    return e;
}

void EnemyGenerator::Wire(Enemy& enemy) {
    if (!race || !enemy.controller) return;
    ISpawnedEnemy* controller = enemy.controller;
    race->ReviveEvent().Add([controller] { controller->Death(); });
    controller->SetTarget(race->Driver());
}

void EnemyGenerator::EnemyesEvents(IEnemyHolder& instances) {
    wired_ = true;
    for (std::size_t i = 0; i < instances.enemyCount(); ++i) {
        engine::GameObject* object = instances.enemy(i);
        for (auto& [name, stack] : enemiesDict)
            for (Enemy* e : stack)
                if (e->gameObject == object) Wire(*e);
        for (Enemy* e : activeNodes)
            if (e->gameObject == object) Wire(*e);
    }
}

EnemyGenerator::Enemy* EnemyGenerator::GetFreeEnemy(const std::string& name) {
    auto it = enemiesDict.find(name);
    if (it == enemiesDict.end()) {
        if (unknown_.emplace(name).second)
            engine::Log::Warning("Enemy \"{}\" is not in the enemy holder; its records are skipped", name);
        return nullptr;
    }
    std::vector<Enemy*>& stack = it->second;
    if (stack.empty()) {
        engine::Log::Warning("No free enemy \"{}\" in stack!!! Create new one", name);
        engine::GameObject* copy = placeholders_.Make(name, parent);
        copy->SetName(name);
        copy->SetActive(false);
        stack.push_back(Own(Wrap(copy)));
    }
    Enemy* enemy = stack.back();
    stack.pop_back();
    return enemy;
}

EnemyGenerator::Enemy* EnemyGenerator::SpawnNode(const Placed& placed) {
    const GameNode::EnemyNode& xml = *placed;
    Enemy* enemy = GetFreeEnemy(xml.name);
    if (!enemy) return nullptr;
    engine::Transform& t = enemy->gameObject->transform();
    const engine::Vec2 position = placed.position();
    t.SetPosition({position.x, position.y, 0});
    t.SetRotation(xml.rotation);
    enemy->enemyNode = placed;
    if (enemy->controller) enemy->controller->SetMultipliers(xml.healthMultipl, xml.damageMultipl);
    enemy->gameObject->SetActive(true);
    return enemy;
}

void EnemyGenerator::RemoveObject(Enemy* node) {
    node->gameObject->SetActive(false);
    enemiesDict[node->gameObject->name()].push_back(node);
    DropActive(node);
}
