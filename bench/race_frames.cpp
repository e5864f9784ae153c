// A race the bot plays with a fixed seed and a fixed frame time, so every run plays the same one,
// measured frame by frame: wall time, Box2D's own step time, heap blocks asked for (malloc: the
// libraries' too), and in a window the pixels painted per frame and frames that hold a save.
//   race_frames [--window] [--warm-up N] [--frames N] [--save-every N] [--times FILE]
// Prints "name value" lines for scripts/bench. A window needs a display (xvfb-run); the renderer is
// SDL's choice unless SDL_RENDER_DRIVER names one.
#include "malloc_counter.h"

#include "bot_race.h"

#include "engine/core/engine.h"
#include "engine/core/engine_system.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_world.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"
#include "overdraw.h"
#include "progress/progress.h"
#include "race/race_logic.h"

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Adds up what Box2D's own timer says each step took.
class Box2DStepTime : public engine::EngineSystem {
public:
    void FixedStep(float) override {
        if (engine::PhysicsWorld* world = engine::PhysicsWorld::Current()) milliseconds += world->box2d().GetProfile().step;
    }
    double milliseconds = 0;
};

// Saves the whole progress at the end of the frames it is armed for, as a scene load or a pause does.
class SaveAtEndOfFrame : public engine::EngineSystem {
public:
    void EndFrame() override {
        if (armed) Progress::Save();
    }
    bool armed = false;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t at = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())));
    return v[at];
}

struct Options {
    bool window = false;
    long warmUp = 1000;
    long frames = 10000;
    long saveEvery = 0;  // 0: no frame holds a save
    std::string times;   // each measured frame's milliseconds, one a line
};

bool Read(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--window") o.window = true;
        else if (flag == "--warm-up" && hasValue) o.warmUp = std::atol(argv[++i]);
        else if (flag == "--frames" && hasValue) o.frames = std::atol(argv[++i]);
        else if (flag == "--save-every" && hasValue) o.saveEvery = std::atol(argv[++i]);
        else if (flag == "--times" && hasValue) o.times = argv[++i];
        else return false;
    }
    return o.warmUp >= 0 && o.frames > 0 && o.saveEvery >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Read(argc, argv, options)) {
        std::fprintf(stderr, "usage: race_frames [--window] [--warm-up N] [--frames N] [--save-every N] [--times FILE]\n");
        return 2;
    }
    BotRaceEngine race("race-frames", !options.window);
    engine::Engine& engine = race.engine();
    Box2DStepTime box2d;
    SaveAtEndOfFrame save;
    engine.AddSystem(&box2d);
    engine.AddSystem(&save);
    engine.scenes().LoadScene("Trip");
    std::unique_ptr<engine::EngineSystem> window;
    if (options.window) {
        engine::WindowOptions w;
        w.vsync = false;  // the frame's own work, never a wait for the screen
        w.fullscreen = false;
        window = engine::CreateWindowPlatform(engine, w);
        if (!window) return 1;
        engine.AddSystem(window.get());
    }

    for (long i = 0; i < options.warmUp; ++i) engine.RunFrame();
    box2d.milliseconds = 0;
    const long mallocsBefore = g_mallocs.load();
    long savingMallocs = 0;
    std::vector<double> plain, saving;
    plain.reserve(static_cast<std::size_t>(options.frames));
    double seconds = 0, painted = 0;
    // Under callgrind (--collect-atstart=no) only the measured frames are counted.
    CALLGRIND_TOGGLE_COLLECT;
    for (long i = 0; i < options.frames; ++i) {
        save.armed = options.saveEvery > 0 && i % options.saveEvery == options.saveEvery - 1;
        const long m0 = g_mallocs.load();
        const Clock::time_point t0 = Clock::now();
        engine.RunFrame();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        seconds += s;
        if (save.armed) {
            saving.push_back(1e3 * s);
            savingMallocs += g_mallocs.load() - m0;
        } else {
            plain.push_back(1e3 * s);
        }
        if (options.window) painted += PaintedScreens(engine.render().lastFrame(), 1280, 720);
    }
    CALLGRIND_TOGGLE_COLLECT;
    save.armed = false;
    const long mallocs = g_mallocs.load() - mallocsBefore - savingMallocs;
    const RaceLogic* logic = RaceLogic::instance();
    const bool racing = logic && !logic->playerDead;
    const double frames = static_cast<double>(options.frames);

    std::printf("frames %ld\n", options.frames);
    std::printf("racing_at_end %d\n", racing ? 1 : 0);
    std::printf("frame_us %.3f\n", 1e6 * seconds / frames);
    std::printf("box2d_step_us %.3f\n", 1e3 * box2d.milliseconds / frames);
    std::printf("simulated_per_wall %.1f\n", frames / 60.0 / seconds);
    std::printf("mallocs_per_frame %.3f\n", static_cast<double>(mallocs) / static_cast<double>(plain.size()));
    std::printf("p50_ms %.3f\np99_ms %.3f\nworst_ms %.3f\n", Percentile(plain, 0.5), Percentile(plain, 0.99),
                Percentile(plain, 1.0));
    if (!saving.empty()) std::printf("saving_p99_ms %.3f\n", Percentile(saving, 0.99));
    // The clear paints the screen once before anything is drawn.
    if (options.window) std::printf("painted_screens %.2f\n", 1 + painted / frames);
    if (!options.times.empty()) {
        std::ofstream out(options.times);
        for (double ms : plain) out << ms << '\n';
    }
    engine.Shutdown();
    if (window) engine.RemoveSystem(window.get());
    engine.RemoveSystem(&save);
    engine.RemoveSystem(&box2d);
    return 0;
}
