// Patterns built in code, spawners that only record what they are handed, and a generator
// on a headless engine with fresh progress.
#pragma once

#include "engine/core/game_object.h"
#include "level/enemy_holder_interface.h"
#include "level/level_generator.h"
#include "progress/progress_fixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

template <typename Node>
class RecordingSpawner : public INodeSpawner<Node> {
public:
    void AddObjects(std::vector<Node> nodes) override {
        ++calls;
        for (auto& n : nodes) received.push_back(std::move(n));
    }
    std::vector<Node> received;
    int calls = 0;
};

class RecordingEnemySpawner : public IEnemySpawner {
public:
    void AddObjects(std::vector<GameNode::EnemyNode> nodes) override {
        for (auto& n : nodes) received.push_back(std::move(n));
    }
    void EnemyesEvents(IEnemyHolder&) override { ++wired; }
    std::vector<GameNode::EnemyNode> received;
    int wired = 0;
};

class RecordingSpawnerFactory : public ISpawnerFactory {
public:
    INodeSpawner<GameNode::GroundNode>* CreateGround(const SpawnerSetup& s) override { return Made(s, ground); }
    INodeSpawner<GameNode::DecorNode>* CreateDecor(const SpawnerSetup& s) override { return Made(s, decor); }
    INodeSpawner<GameNode::CollectibleNode>* CreateCollectible(const SpawnerSetup& s) override {
        return Made(s, collectible);
    }
    INodeSpawner<GameNode::ObjectNode>* CreateObjects(const SpawnerSetup& s) override { return Made(s, objects); }
    INodeSpawner<GameNode::TriggerNode>* CreateTriggers(const SpawnerSetup& s) override { return Made(s, triggers); }
    IEnemySpawner* CreateEnemies(const SpawnerSetup& s, IEnemyHolder*) override { return Made(s, enemies); }
    INodeSpawner<GameNode::ExtraObjectNode>* CreateExtraObjects(const SpawnerSetup& s) override {
        return Made(s, extras);
    }

    RecordingSpawner<GameNode::GroundNode> ground;
    RecordingSpawner<GameNode::DecorNode> decor;
    RecordingSpawner<GameNode::CollectibleNode> collectible;
    RecordingSpawner<GameNode::ObjectNode> objects;
    RecordingSpawner<GameNode::TriggerNode> triggers;
    RecordingEnemySpawner enemies;
    RecordingSpawner<GameNode::ExtraObjectNode> extras;
    std::vector<SpawnerSetup> setups;

private:
    template <typename S>
    S* Made(const SpawnerSetup& s, S& spawner) {
        setups.push_back(s);
        return &spawner;
    }
};

// Enemy templates by name; the ones listed as bosses are bosses.
class FakeEnemyHolder : public IEnemyHolder {
public:
    FakeEnemyHolder(std::initializer_list<const char*> names, std::vector<std::string> bosses)
        : bosses_(std::move(bosses)) {
        for (const char* n : names) objects_.push_back(engine::GameObject::Create(n));
    }
    std::size_t enemyCount() const override { return objects_.size(); }
    engine::GameObject* enemy(std::size_t i) const override { return objects_[i]; }
    bool isBoss(std::size_t i) const override {
        for (const auto& b : bosses_)
            if (b == objects_[i]->name()) return true;
        return false;
    }

private:
    std::vector<engine::GameObject*> objects_;
    std::vector<std::string> bosses_;
};

// A pattern of flat segments of the given lengths starting at the origin, with one enemy,
// decoration and collectible on its first segment.
inline GameNode::PatternNode FlatPattern(std::string name, std::initializer_list<float> segmentLengths) {
    GameNode::PatternNode p;
    p.name = std::move(name);
    float x = 0;
    for (float length : segmentLengths) {
        GameNode::GroundNode g;
        g.position = {x, 0};
        g.P1 = {length / 3, 0};
        g.P2 = {2 * length / 3, 0};
        g.P3 = {length, 0};
        p.grounds.push_back(g);
        x += length;
    }
    GameNode::EnemyNode e;
    e.name = "Dcr_Enemy_01";
    e.position = {10, 5};
    p.enemies.push_back(e);
    GameNode::DecorNode d;
    d.position = {5, 1};
    p.decors.push_back(d);
    GameNode::CollectibleNode c;
    c.position = {7, 2};
    p.collectibles.push_back(c);
    return p;
}

class LevelTest : public ProgressTest {
protected:
    LevelTest() {
        NewGenerator();
        Frames(1);  // the generator starts, and waits disabled for its level
    }

    // A generator of its own for each case of a table; the last one made is the one in use.
    void NewGenerator() {
        if (generator) generator->SetEnabled(false);
        object_ = engine::GameObject::Create("_levelGenerator");
        generator = object_->AddComponent<LevelGenerator>();
        generator->spawnerFactory = &spawners;
    }

    // Names in placement order.
    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        for (const auto& p : generator->levelPatterns) names.emplace_back(p.name);
        return names;
    }

    // Adds the next patterns as the per-frame step would, without a camera.
    void PlaceNext(int count) {
        for (int i = 0; i < count; ++i)
            if (auto name = generator->NextPatternName()) generator->AddPatternToLevel(*name);
    }

    RecordingSpawnerFactory spawners;
    engine::GameObject* object_ = nullptr;
    LevelGenerator* generator = nullptr;
};
