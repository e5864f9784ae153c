// Steady-state firing: the car's rockets and the driver's bullets flying into a wall and the
// ground, with pooled hit effects, per frame, and the heap allocations counted after warm-up.
#include "malloc_counter.h"
#include "audio/audio_action_manager.h"
#include "combat/projectile_templates.h"
#include "combat/shared/item_base.h"
#include "combat/shared/pool.h"
#include "combat/shared/pool_templates.h"
#include "combat/shared/rockets_pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/sound_output.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

struct Range {
    std::unique_ptr<engine::Engine> engine;
    int frame = 0;

    explicit Range(bool sound) {
        engine::EngineConfig config;
        config.consoleLog = false;
        config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
        engine = std::make_unique<engine::Engine>(std::move(config));
        if (sound) engine::SetSound(std::make_unique<engine::SoundDevice>());
        engine::PhysicsWorld::Get();
        RegisterPoolTemplates();
        RegisterProjectileTemplates();
        Pool::Init();
        RocketsPool& pool = RocketsPool::instance();
        pool.Init(3, 4, 30, 50, 5, 3, kRocketTemplate, "Car");
        pool.Init(1, 0, 120, 5, 0, 0, kBulletTemplate, "Zor");

        auto* ground = engine::GameObject::Create("ground");
        ground->SetLayer(engine::Physics2D::NameToLayer("Ground"));
        const std::vector<engine::Vec2> line{{-50, 0}, {200, 0}};
        ground->AddComponent<engine::EdgeCollider2D>()->SetPoints(line);
        auto* wall = engine::GameObject::Create("wall");
        wall->SetLayer(engine::Physics2D::NameToLayer("Object"));
        wall->transform().SetPosition({40, 3});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 6});
    }

    void Fire(std::string_view key, engine::Vec2 at, float degrees) {
        IItemBase* p = RocketsPool::instance().GetRocket(key);
        if (!p) return;
        p->Node()->transform().SetPosition({at.x, at.y});
        p->Node()->transform().SetRotation(degrees);
        p->Node()->SetActive(true);
        p->Go(nullptr);
    }

    // A bullet every 6 frames, a rocket every 30, as the driver and the car fire in a race.
    void Frame() {
        if (frame % 6 == 0) Fire("Zor", {0, 3}, 90.0f);
        if (frame % 30 == 0) Fire("Car", {0, 2}, 5);
        engine->RunFrame();
        ++frame;
    }
};

void Measure(benchmark::State& state, bool sound) {
    Range range(sound);
    for (int i = 0; i < 600; ++i) range.Frame();  // every pooled object has been used once
    const long before = g_mallocs.load();
    long frames = 0;
    for (auto _ : state) {
        range.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_mallocs.load() - before) / static_cast<double>(frames));
}

void BM_FiringSilent(benchmark::State& state) { Measure(state, false); }
void BM_FiringWithSound(benchmark::State& state) { Measure(state, true); }

}  // namespace

BENCHMARK(BM_FiringSilent);
BENCHMARK(BM_FiringWithSound);
BENCHMARK_MAIN();
