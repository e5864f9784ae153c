// The cost of one full save of the player's progress (all eleven records, one transaction) to a
// real SQLite file, and of one full load (the singleton made and every record read back).
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "progress/progress.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

class ProgressOnDisk {
public:
    ProgressOnDisk() : dir_(std::filesystem::temp_directory_path() / ("dustrun-bench-" + std::to_string(::getpid()))) {
        engine::EngineConfig config;
        config.consoleLog = false;
        config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        std::filesystem::remove_all(dir_);
        engine::OpenPreferences(dir_);
        // A player a month in: days played, retention entries, opened packs.
        for (int d = 0; d < 30; ++d) {
            Progress::statistics().daysInGame.push_back("2026.05." + std::to_string(10 + d % 20));
            Progress::levels().retention.push_back({"2026.05." + std::to_string(10 + d % 20)});
        }
        for (int p = 1; p <= 4; ++p) Progress::levels().Pack(p).Level(3).isOpen = true;
        Progress::Save();
    }
    ~ProgressOnDisk() {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_FullSave(benchmark::State& state) {
    ProgressOnDisk disk;
    int n = 0;
    for (auto _ : state) {
        Progress::game().currency = ++n;
        Progress::Save();
    }
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);

void BM_FullLoad(benchmark::State& state) {
    ProgressOnDisk disk;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Destroy(&Progress::GetInstance()->gameObject());
        disk.engine().RunFrame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Progress::GetInstance());
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
