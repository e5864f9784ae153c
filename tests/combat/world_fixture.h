// A race stand-in that records what the level's world objects ask of it, and a fixture with the
// world-object templates, the effect and scrap pools, and bodies that touch things.
#pragma once

#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "combat/world_object_templates.h"
#include "combat/world_race.h"
#include "combat_fixture.h"

#include <utility>
#include <vector>

class WorldRaceRecorder : public IWorldRace {
public:
    // Registered with the running engine while it lives.
    WorldRaceRecorder() { engine::Engine::Get().singletons().Bind<IWorldRace>(this); }
    ~WorldRaceRecorder() override { engine::Engine::Get().singletons().Unbind<IWorldRace>(this); }

    void Collect(CollectibleItemType type, int amount) override { collected.emplace_back(type, amount); }
    engine::Event<>& ReviveEvent() override { return revive; }
    void SetCanRevive(bool can) override { canRevive.push_back(can); }
    bool IsCarDead() const override { return carDead; }
    engine::GameObject* CarObject() const override { return car; }
    void OnPlayerHouseState(bool runIn) override { inHouse.push_back(runIn); }

    std::vector<std::pair<CollectibleItemType, int>> collected;
    std::vector<bool> canRevive;
    std::vector<bool> inHouse;
    engine::Event<> revive;
    bool carDead = false;
    engine::GameObject* car = nullptr;
};

// Remembers every "Wound" and "Death" that reaches its object.
class TouchRecorder : public engine::Component {
public:
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override {
        if (id == engine::MessageId("Wound"))
            if (const float* amount = arg.As<float>()) wounds.push_back(*amount);
        if (id == engine::MessageId("Death")) ++deaths;
    }
    std::vector<float> wounds;
    int deaths = 0;
};

class WorldTest : public CombatTest {
protected:
    WorldTest() { RegisterWorldObjectTemplates(); }

    engine::GameObject* Make(std::string_view name, engine::Vec2 at) {
        return engine().templates().Instantiate(name, {at.x, at.y, 0});
    }

    // A weightless body with a box of 1 × 1 that records what it is sent; tagged "CarMain" it
    // is the car, "Player" the driver.
    TouchRecorder* Toucher(engine::Vec2 at, const char* tag, engine::Vec2 velocity = {}) {
        auto* go = engine::GameObject::Create(tag);
        go->SetLayer(Layer(std::string_view(tag) == "Player" ? "Player" : "Car"));
        go->SetTag(tag);
        go->transform().SetPosition({at.x, at.y});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetVelocity(velocity);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        return go->AddComponent<TouchRecorder>();
    }

    WorldRaceRecorder race;
};
