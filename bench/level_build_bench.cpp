// Cost of building a level: BuildLevel and 100 further patterns cloned, moved and handed to
// spawners that only take the records, from the shipped pattern library; and reading that library.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "level/level_generator.h"
#include "level/pattern_library.h"
#include "progress/progress.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

engine::EngineConfig Quiet() {
    engine::EngineConfig config;
    config.consoleLog = false;
    return config;
}

// Counts the records and drops them when the call returns, since the vector is taken by value. No
// objects are made from them, which leaves the generator's own work to be timed. The count keeps
// growing over all iterations.
template <typename Node>
class TakingSpawner : public INodeSpawner<Node> {
public:
    void AddObjects(std::vector<Node> nodes) override { count += nodes.size(); }
    std::size_t count = 0;
};

class TakingEnemySpawner : public IEnemySpawner {
public:
    void AddObjects(std::vector<GameNode::EnemyNode> nodes) override { count += nodes.size(); }
    // Empty, so whatever the enemy holder would report costs nothing here.
    void EnemyesEvents(IEnemyHolder&) override {}
    std::size_t count = 0;
};

// Ignores the setup and returns the same member for each kind on every call. The factory keeps
// ownership: callers must not delete what they get, and the factory has to outlive the generators
// that use it.
class TakingFactory : public ISpawnerFactory {
public:
    INodeSpawner<GameNode::GroundNode>* CreateGround(const SpawnerSetup&) override { return &ground; }
    INodeSpawner<GameNode::DecorNode>* CreateDecor(const SpawnerSetup&) override { return &decor; }
    INodeSpawner<GameNode::CollectibleNode>* CreateCollectible(const SpawnerSetup&) override { return &collectible; }
    INodeSpawner<GameNode::ObjectNode>* CreateObjects(const SpawnerSetup&) override { return &objects; }
    INodeSpawner<GameNode::TriggerNode>* CreateTriggers(const SpawnerSetup&) override { return &triggers; }
    IEnemySpawner* CreateEnemies(const SpawnerSetup&, IEnemyHolder*) override { return &enemies; }
    INodeSpawner<GameNode::ExtraObjectNode>* CreateExtraObjects(const SpawnerSetup&) override { return &extras; }

    TakingSpawner<GameNode::GroundNode> ground;
    TakingSpawner<GameNode::DecorNode> decor;
    TakingSpawner<GameNode::CollectibleNode> collectible;
    TakingSpawner<GameNode::ObjectNode> objects;
    TakingSpawner<GameNode::TriggerNode> triggers;
    TakingEnemySpawner enemies;
    TakingSpawner<GameNode::ExtraObjectNode> extras;
};

// Each iteration makes a fresh generator, times the building of the level and the 100 additions,
// then disposes of the object. The engine, the library and the factory are shared by all
// iterations, and only the middle part runs with the clock on.
void BuildAndAdd(benchmark::State& state, GameScene type) {
    engine::Engine engine(Quiet());
    const PatternLibrary library = PatternLibrary::Read(engine.assets());
    std::vector<std::string> longList;
    // Walks round the library until there are 101 names: with 40 patterns, i = 40 starts again at
    // the first. The modulo needs at least one pattern.
    for (int i = 0; i < 101; ++i) longList.push_back(library.patterns[i % library.patterns.size()].name);
    TakingFactory factory;
    // A player past the tutorial: the tutorial pattern would otherwise repeat for the rest of the list.
    Progress::tutorial().isRaceShown = true;

    for (auto _ : state) {
        state.PauseTiming();
        auto* object = engine::GameObject::Create("_levelGenerator");
        auto* generator = object->AddComponent<LevelGenerator>();
        library.ApplyTo(*generator);
        // Set after ApplyTo, so the long list stands whatever names the library may have put
        // there.
        generator->levelNode.patternNames = longList;
        generator->spawnerFactory = &factory;
        generator->Init(true, true, true, true, true, true, true);
        state.ResumeTiming();

        // DoNotOptimize makes the result count as used, so the compiler can't discard it.
        benchmark::DoNotOptimize(generator->BuildLevel(type));
        // Asks for a name 100 times; a round in which there is none adds nothing.
        for (int i = 0; i < 100; ++i)
            if (auto name = generator->NextPatternName()) generator->AddPatternToLevel(*name);

        state.PauseTiming();
        engine::Destroy(object);
        // Runs a frame after Destroy while the clock is stopped, before the next iteration makes
        // its generator.
        engine.RunFrame();
        state.ResumeTiming();
    }
    // The factory's counts are sums over all iterations, so 600 grounds after 3 iterations are
    // reported as 200.
    state.counters["grounds"] = static_cast<double>(factory.ground.count) / static_cast<double>(state.iterations());
    state.counters["enemies"] = static_cast<double>(factory.enemies.count) / static_cast<double>(state.iterations());
}

void BM_BuildCampaignLevelAndAdd100Patterns(benchmark::State& state) { BuildAndAdd(state, GameScene::Trip); }
void BM_BuildEndlessLevelAndAdd100Patterns(benchmark::State& state) { BuildAndAdd(state, GameScene::TripEndless); }

void BM_ReadPatternLibrary(benchmark::State& state) {
    engine::Engine engine(Quiet());
    // The engine is made once, outside the loop. Only the size is kept, but each iteration reads
    // the library anew.
    for (auto _ : state) benchmark::DoNotOptimize(PatternLibrary::Read(engine.assets()).patterns.size());
}

}  // namespace

BENCHMARK(BM_BuildCampaignLevelAndAdd100Patterns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildEndlessLevelAndAdd100Patterns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPatternLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
