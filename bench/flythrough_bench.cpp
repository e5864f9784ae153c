// Cost of flying through a race: the "Trip" scene assembled as in the game, then its placeholder
// moved 10,000 units to the right at one unit per frame while the spawners, pools and physics
// run. Reports the frame cost as a multiple of the physics step of the same world (timed in the
// same frames, around the physics system), and heap allocations per frame after warm-up.
// Three races: a first one (its tutorial pattern repeats, as nobody ends the tutorial), the
// campaign of a player past the tutorial, and an endless run.
#include "malloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/entrance.h"
#include "game/flow/game_state.h"
#include "game/game_scenes.h"
#include "level/level_generator.h"
#include "progress/progress.h"
#include "race/race_logic.h"

#include "step_timer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTrackUnits = 10000;
constexpr int kWarmUpUnits = 600;
constexpr int kAssemblyFrames = 200;

enum class Race { First, PastTutorial, Endless };

void BM_FlyThrough(benchmark::State& state, Race race) {
    engine::EngineConfig config;
    config.consoleLog = false;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    Progress::tutorial().isRaceShown = race != Race::First;
    Entrance::SetLevelType(race == Race::Endless ? GameScene::TripEndless : GameScene::Trip);
    StepTimer timer;
    StepStart start(timer);
    StepEnd end(timer);
    engine.AddSystem(&start);  // before the physics world, which the scene makes

    RegisterGameScenes();
    // The level alone: the bare placeholder flies it, with no car and no HUD.
    Entrance::useSettings = true;
    Entrance::useCar = false;
    Entrance::useGUI = false;
    engine.scenes().LoadScene("Trip");
    for (int i = 0; i < kAssemblyFrames; ++i) engine.RunFrame();
    engine.AddSystem(&end);
    engine::GameObject* car = engine::Find(RaceLogic::kPlaceholderName);
    if (!car) {
        state.SkipWithError("the race did not start");
        return;
    }
    // The endless track starts this far to the right.
    if (race == Race::Endless) car->transform().Translate({LevelGenerator::kEndlessStartX, 0, 0});
    auto fly = [&] {
        car->transform().Translate({1, 0, 0});
        engine.RunFrame();
    };
    for (int i = 0; i < kWarmUpUnits; ++i) fly();

    timer.seconds = 0;
    const long allocationsBefore = g_mallocs.load();
    long framesAllocating = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        const long before = g_mallocs.load(std::memory_order_relaxed);
        const Clock::time_point t0 = Clock::now();
        fly();
        frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        framesAllocating += g_mallocs.load(std::memory_order_relaxed) != before;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["alloc_per_frame"] = static_cast<double>(g_mallocs.load() - allocationsBefore) / frames;
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    state.counters["physics_us_per_frame"] = 1e6 * timer.seconds / frames;
    state.counters["frame_us"] = 1e6 * frameSeconds / frames;
    state.counters["frame_to_physics"] = timer.seconds > 0 ? frameSeconds / timer.seconds : 0;
    state.counters["x_reached"] = car->transform().position().x;
    engine.RemoveSystem(&end);
    engine.Shutdown();
    engine.RemoveSystem(&start);
    Entrance::SetLevelType(GameScene::Trip);
}
BENCHMARK_CAPTURE(BM_FlyThrough, first_race, Race::First)->Iterations(kTrackUnits)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FlyThrough, past_tutorial, Race::PastTutorial)
    ->Iterations(kTrackUnits)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FlyThrough, endless, Race::Endless)->Iterations(kTrackUnits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
