// What the race benchmarks share: an engine in which the bot plays the same race every run (a
// fixed seed and frame time, the progress in a scratch folder of its own), and the median.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class BotRaceEngine {
public:
    // `name` tells the scratch folders of benchmarks that run at once apart.
    BotRaceEngine(std::string_view name, bool headless)
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("dustrun-" + std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dataDir_);
        engine::EngineConfig config;
        config.consoleLog = false;
        config.headless = headless;
        config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
        config.seed = 1;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::OpenPreferences(dataDir_);
        RunOptions::current().autoplay = true;
        RegisterGameScenes();
    }
    // Call the engine's Shutdown (and take its systems off) first.
    ~BotRaceEngine() {
        engine::ClosePreferences();
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    BotRaceEngine(const BotRaceEngine&) = delete;
    BotRaceEngine& operator=(const BotRaceEngine&) = delete;

    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};
