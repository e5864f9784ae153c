// One enemy of several variants: each child is a variant with its own enemy body; the one
// named `Name` shows when the enemy comes into play. To the spawner it is the enemy itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "level/spawned_behaviours.h"

#include <string>
#include <vector>

class EnemyController;

class EnemyConstructor : public engine::Component, public ISpawnedEnemy, public IDeathEvents {
public:
    engine::Ref<EnemyController> controller;
    std::vector<EnemyController*> _childs;
    std::string Name = "Dcr_Enemy_01";

    // Runs Death on the shown variant.
    void DestroyEnemy();

    void SetMultipliers(float health, float damage) override;
    void Death() override { DestroyEnemy(); }
    void SetTarget(engine::GameObject* target) override;
    // Raised when the shown variant dies.
    engine::Event<>& deathEvent() override { return OnDeath; }
    engine::Event<> OnDeath;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect();
    engine::Subscription relay_;
    bool collected_ = false;
};
