// A headless engine on a manual clock that steps 1/60 s per frame.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

#include <gtest/gtest.h>

#include <memory>

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest() {
        // Every test starts from a fresh, empty in-memory store.
        engine::ClosePreferences();
        engine::EngineConfig config;
        auto clock = std::make_unique<engine::ManualClock>(kFrame);
        clock_ = clock.get();
        config.clock = std::move(clock);
        config.seed = 1234;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return *clock_; }

    engine::LogCapture log_;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};
