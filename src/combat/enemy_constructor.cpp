#include "combat/enemy_constructor.h"

#include "combat/enemy_controller.h"
#include "combat/enemy_gun.h"
#include "engine/core/game_object.h"

void EnemyConstructor::Collect() {
    if (collected_) return;
    collected_ = true;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        if (auto* variant = gameObject().child(i)->GetComponent<EnemyController>()) _childs.push_back(variant);
}

void EnemyConstructor::Awake() {
    Collect();
    // Every variant's projectiles are stored before any variant shows.
    std::vector<EnemyGun*> guns;
    gameObject().GetComponentsInChildren(guns, true);
    for (EnemyGun* gun : guns) gun->Init();
}

void EnemyConstructor::OnEnable() {
    Collect();
    controller.Reset();
    for (EnemyController* variant : _childs) {
        engine::GameObject& node = variant->gameObject();
        if (node.name() != Name) {
            node.SetActive(false);
            continue;
        }
        node.transform().SetLocalPosition({0, 0, 0});
        node.SetActive(true);
        controller = variant;
    }
    if (EnemyController* shown = controller.Get()) relay_ = shown->OnDeath.Subscribe([this] { OnDeath.Raise(); });
}

void EnemyConstructor::OnDisable() { relay_.End(); }

void EnemyConstructor::DestroyEnemy() {
    if (!gameObject().activeInHierarchy()) return;
    if (EnemyController* shown = controller.Get()) shown->Death();
}

void EnemyConstructor::SetMultipliers(float health, float damage) {
    Collect();
    for (EnemyController* variant : _childs) variant->SetMultipliers(health, damage);
}

void EnemyConstructor::SetTarget(engine::GameObject* target) {
    Collect();
    for (EnemyController* variant : _childs) variant->SetTarget(target);
}
