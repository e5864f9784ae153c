// Whether a frame costs more far along the track: an endless run the bot plays with a fixed seed,
// the car and the driver kept whole between frames so that the run goes the distance, measured over
// the same number of frames once the driver passes each of two distances.
//   valgrind --tool=callgrind --instr-atstart=no track_length [--near U] [--far U] [--frames N]
// Under callgrind each stretch is counted alone and dumped as "near" and "far"; natively it prints
// each stretch's median frame time. Prints "name value" lines.
#include "bot_race.h"
#include "combat/player_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/flow/game.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"
#include "race/race_logic.h"
#include "vehicle/car2d_controller.h"

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A run that has not reached the far distance in this many frames has stalled.
constexpr long kMaxFrames = 400000;

void KeepWhole() {
    if (auto* car = dynamic_cast<Car2DController*>(Game::raceCar())) {
        Barrel& health = car->HealthModule()._Barrel();
        health.Value(health.MaxValue);
    }
    if (auto* zor = dynamic_cast<PlayerController*>(Game::racePlayer())) {
        Barrel& health = zor->HealthModule()._Barrel();
        health.Value(health.MaxValue);
    }
}

}  // namespace

int main(int argc, char** argv) {
    float nearUnits = 1000, farUnits = 20000;
    long frames = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--near") nearUnits = static_cast<float>(std::atof(argv[i + 1]));
        else if (flag == "--far") farUnits = static_cast<float>(std::atof(argv[i + 1]));
        else if (flag == "--frames") frames = std::max(1L, std::atol(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: track_length [--near U] [--far U] [--frames N]\n");
            return 2;
        }
    }
    int status = 0;
    {
        BotRaceEngine race("track-length", true);
        engine::Engine& engine = race.engine();
        Game::LoadLevel(GameScene::TripEndless);

        const float marks[2] = {nearUnits, farUnits};
        const char* names[2] = {"near", "far"};
        double medians[2] = {0, 0};
        long frame = 0;
        for (int m = 0; m < 2 && status == 0; ++m) {
            for (;; ++frame) {
                const RaceLogic* logic = RaceLogic::instance();
                if (logic && logic->LevelDistance() >= marks[m]) break;
                if (frame > kMaxFrames || (logic && logic->playerDead)) {
                    std::fprintf(stderr, "the run stopped short of %.0f units\n", marks[m]);
                    status = 1;
                    break;
                }
                KeepWhole();
                engine.RunFrame();
            }
            if (status != 0) break;
            std::vector<double> ms;
            CALLGRIND_START_INSTRUMENTATION;
            CALLGRIND_ZERO_STATS;
            for (long i = 0; i < frames; ++i, ++frame) {
                CALLGRIND_TOGGLE_COLLECT;
                KeepWhole();
                CALLGRIND_TOGGLE_COLLECT;
                const Clock::time_point t0 = Clock::now();
                engine.RunFrame();
                ms.push_back(1e3 * std::chrono::duration<double>(Clock::now() - t0).count());
            }
            CALLGRIND_DUMP_STATS_AT(names[m]);
            CALLGRIND_STOP_INSTRUMENTATION;
            medians[m] = Median(ms);
            std::printf("%s_units %.0f\n%s_frame_ms %.4f\n", names[m], marks[m], names[m], medians[m]);
        }
        if (status == 0) {
            std::printf("frames_per_stretch %ld\nframes_run %ld\n", frames, frame);
            std::printf("far_over_near_wall %.3f\n", medians[1] / medians[0]);
        }
        engine.Shutdown();
    }
    return status;
}
