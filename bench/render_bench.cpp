// Frame cost of drawing 2,000 sprites and a 200-triangle mesh offscreen at 1280x720
// with the software renderer; reports frames per second.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

void BM_OffscreenFrame(benchmark::State& state) {
    engine::EngineConfig config;
    config.consoleLog = false;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::OffscreenPlatform offscreen(engine, 1280, 720);
    engine.AddSystem(&offscreen);
    const bool rotated = state.range(0) != 0;
    engine.scenes().RegisterScene("Bench", [rotated](engine::Scene&) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        engine::Random random(7);
        for (int i = 0; i < 2000; ++i) {
            auto* o = engine::GameObject::Create("Sprite");
            o->transform().SetPosition({random.Range(-9.0f, 9.0f), random.Range(-5.0f, 5.0f), 0});
            if (rotated) o->transform().SetRotation(random.Range(0.0f, 360.0f));
            o->transform().SetLocalScale({0.4f, 0.4f});
            auto* s = o->AddComponent<engine::SpriteRenderer>("Interface", i % 8);
            s->sortingOrder = i % 5;
        }
        auto* hill = engine::GameObject::Create("Hill")->AddComponent<engine::MeshRenderer>();
        for (int i = 0; i <= 100; ++i) {
            const float x = -10.0f + 0.2f * static_cast<float>(i);
            hill->mesh.vertices.push_back({x, -5.0f});
            hill->mesh.vertices.push_back({x, -2.0f + std::sin(x) * 0.8f});
            hill->mesh.colors.push_back({0.72f, 0.31f, 0.16f, 1});
            hill->mesh.colors.push_back({0.88f, 0.48f, 0.23f, 1});
        }
        for (std::uint32_t i = 0; i < 100; ++i) {
            const std::uint32_t a = 2 * i;
            hill->mesh.indices.insert(hill->mesh.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
    });
    engine.scenes().LoadScene("Bench");
    engine.RunFrame();
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine.RemoveSystem(&offscreen);
}
// Arg 1: every sprite turned (triangles); 0: upright (the backend's rectangle path).
BENCHMARK(BM_OffscreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
