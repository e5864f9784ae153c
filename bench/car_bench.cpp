// Cost of the player's car on the test track of hills and the gap: the car with its driver drives
// itself lap after lap (a teleport trigger sends it back to the start), headless. Reports the frame
// cost, the physics step of the same world timed in the same frames, and their ratio.
#include "../tests/vehicle/test_track.h"
#include "audio/audio_action_manager.h"
#include "combat/pool_templates.h"
#include "combat/projectile_templates.h"
#include "engine/core/engine.h"
#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preferences.h"
#include "engine/sound/sound_output.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_teleport.h"
#include "vehicle/vehicle_templates.h"

#include "step_timer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 300;
constexpr float kStartX = -20;

void BM_CarOnTestTrack(benchmark::State& state) {
    const int vehicle = static_cast<int>(state.range(0));
    engine::Log::SetConsoleEnabled(false);
    engine::ClosePreferences();
    engine::SetSound(std::make_unique<engine::SoundDevice>());
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    StepTimer timer;
    StepStart start(timer);
    StepEnd end(timer);
    engine.AddSystem(&start);
    engine::PhysicsWorld::Create(engine::PhysicsWorldDef{});
    engine.AddSystem(&end);
    RegisterPoolTemplates();
    RegisterProjectileTemplates();
    RegisterVehicleTemplates();

    TestTrack::Build();
    auto* lap = engine::GameObject::Create("Teleport");
    lap->transform().SetPosition({TestTrack::kEnd - 15, 5, 0});
    auto* zone = lap->AddComponent<engine::BoxCollider2D>();
    zone->SetSize({1, 20});
    zone->SetTrigger(true);
    lap->AddComponent<CarTeleport>()->startPos = {kStartX, 0, 0};

    engine::GameObject* made =
        engine.templates().Instantiate(std::string(kCarTemplatePrefix) + std::to_string(vehicle), {kStartX, 2, 0});
    auto* car = made->GetComponent<CarController>();
    car->Init(vehicle);
    for (int i = 0; i < kWarmUpFrames; ++i) engine.RunFrame();

    timer.seconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        engine.RunFrame();
        frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_us"] = 1e6 * frameSeconds / frames;
    state.counters["physics_us_per_frame"] = 1e6 * timer.seconds / frames;
    state.counters["frame_to_physics"] = timer.seconds > 0 ? frameSeconds / timer.seconds : 0;
    state.counters["car_x"] = car->transform().position().x;
    engine.RemoveSystem(&end);
    engine.Shutdown();
    engine.RemoveSystem(&start);
    AudioActionManager::Unload();
}
BENCHMARK(BM_CarOnTestTrack)->DenseRange(0, kVehicleCount - 1)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
