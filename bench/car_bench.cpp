// Cost of the player's car on the test track of hills and the gap: the car with its driver drives
// itself lap after lap (a teleport trigger sends it back to the start), jumping at the gap and
// firing rockets while the driver fires his gun, headless. Reports the frame cost, the Box2D step
// alone (Box2D's own step timer), the whole physics step around it (joints, pose sync, contact
// reports), all measured in the same frames, and the frame's cost as a multiple of the Box2D step.
#include "../tests/vehicle/test_track.h"
#include "audio/audio_action_manager.h"
#include "combat/player_controller.h"
#include "combat/projectile_templates.h"
#include "combat/shared/pool_templates.h"
#include "combat/zor_template.h"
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
#include <box2d/b2_world.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 300;
constexpr float kStartX = -20;

// Adds up what Box2D's own timer says each step took; runs after the physics world's step.
class Box2DStepTime : public engine::EngineSystem {
public:
    void FixedStep(float) override { milliseconds += engine::PhysicsWorld::Get().box2d().GetProfile().step; }
    double milliseconds = 0;
};

// What the race does with the car each frame: the player jumps at the gap and fires.
void Play(CarController& car) {
    const float x = car.transform().position().x;
    if (car.jumpNum == 0 && x > TestTrack::kGapStart - 3 && x < TestTrack::kGapStart) car.Jump(true);
    car.Fire();
}

void BM_CarOnTestTrack(benchmark::State& state) {
    const int vehicle = static_cast<int>(state.range(0));
    engine::EngineConfig config;
    config.consoleLog = false;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    StepTimer timer;
    StepStart start(timer);
    StepEnd end(timer);
    Box2DStepTime box2d;
    engine.AddSystem(&start);
    engine::PhysicsWorld::Create(engine::PhysicsWorldDef{});
    engine.AddSystem(&end);
    engine.AddSystem(&box2d);
    RegisterPoolTemplates();
    RegisterProjectileTemplates();
    RegisterVehicleTemplates(BuildZor);

    TestTrack::Build();
    auto* lap = engine::GameObject::Create("Teleport");
    lap->transform().SetPosition({TestTrack::kEnd - 15, 5, 0});
    auto* zone = lap->AddComponent<engine::BoxCollider2D>();
    zone->SetSize({1, 20});
    zone->SetTrigger(true);
    lap->AddComponent<CarTeleport>()->startPos = {kStartX, 0, 0};

    engine::GameObject* made = engine.templates().Instantiate(std::string(kCarTemplatePrefix) + std::to_string(vehicle),
                                                              {kStartX, RideHeight(vehicle) + 0.2f, 0});
    auto* car = made->GetComponent<CarController>();
    car->Init(vehicle);
    engine.RunFrame();
    // Switched on as the race does at its start.
    int shots = 0;
    if (engine::GameObject* zor = car->Player())
        if (auto* driver = zor->GetComponent<PlayerController>()) {
            driver->Enabled(true);
            driver->OnShoot.Add([&shots] { ++shots; });
        }
    int rockets = 0;
    car->OnShoot.Add([&rockets] { ++rockets; });
    for (int i = 0; i < kWarmUpFrames; ++i) {
        Play(*car);
        engine.RunFrame();
    }

    timer.seconds = 0;
    box2d.milliseconds = 0;
    shots = rockets = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        Play(*car);
        engine.RunFrame();
        frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double frames = static_cast<double>(state.iterations());
    const double box2dSeconds = box2d.milliseconds / 1000;
    state.counters["frame_us"] = 1e6 * frameSeconds / frames;
    state.counters["box2d_step_us_per_frame"] = 1e6 * box2dSeconds / frames;
    state.counters["physics_step_us_per_frame"] = 1e6 * timer.seconds / frames;
    state.counters["frame_to_box2d"] = box2dSeconds > 0 ? frameSeconds / box2dSeconds : 0;
    state.counters["car_x"] = car->transform().position().x;
    state.counters["driver_shots"] = shots;
    state.counters["rockets"] = rockets;
    engine.RemoveSystem(&box2d);
    engine.RemoveSystem(&end);
    engine.Shutdown();
    engine.RemoveSystem(&start);
}
BENCHMARK(BM_CarOnTestTrack)->DenseRange(0, kVehicleCount - 1)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
