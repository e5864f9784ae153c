// Enemies on the combat fixture: a race that records what enemies report, the enemy templates,
// and a stand-in car to touch and to be aimed at.
#pragma once

#include "combat/enemy_controller.h"
#include "combat/enemy_race.h"
#include "combat/enemy_templates.h"
#include "combat_fixture.h"
#include "services/game_service.h"
#include "services/local_game_service.h"

#include <vector>

class RecordingRace : public IEnemyRace {
public:
    void Collect(CollectibleItemType type, int amount) override {
        if (type == CollectibleItemType::EnemyCoins) enemyCoins += amount;
    }
    void SetMainBoss(bool fighting) override { mainBoss = fighting; }
    void SetCanRevive(bool can) override { canRevive = can; }
    void EndGame() override { ++gamesEnded; }

    int enemyCoins = 0;
    bool mainBoss = false;
    bool canRevive = true;
    int gamesEnded = 0;
};

class EnemyTest : public CombatTest {
protected:
    EnemyTest() {
        engine().singletons().Bind<IEnemyRace>(&race);
        GameService::Replace(&service);
        RegisterEnemyTemplates();
    }
    ~EnemyTest() override {
        engine().singletons().Unbind<IEnemyRace>(&race);
        GameService::Replace(nullptr);
    }

    // A bare enemy of a kind, made inactive so a test can set it up first.
    EnemyController* Enemy(EnemyType type, float maxHealth = 50, int price = 10) {
        auto* go = engine::GameObject::Create("enemy");
        go->SetActive(false);
        auto* enemy = go->AddComponent<EnemyController>();
        enemy->Type = type;
        enemy->maxHealth = maxHealth;
        enemy->Price = price;
        enemy->Damage = 10;
        return enemy;
    }

    // The car's hull on the "Car" layer, tagged as the car, hearing what reaches it.
    engine::GameObject* Car(engine::Vec2 at) {
        auto* go = engine::GameObject::Create("car");
        go->SetTag("CarMain");
        go->SetLayer(Layer("Car"));
        go->transform().SetPosition({at.x, at.y});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
        go->AddComponent<DamageReceiver>();
        return go;
    }

    RecordingRace race;
    LocalGameService service;
};
