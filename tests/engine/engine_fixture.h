// A headless engine on a manual clock that steps 1/60 s per frame.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <memory>

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // A fresh engine: an empty in-memory store, no managers, nothing loaded.
    EngineTest() : engine_(MakeEngine(clock_)) {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    // Holds `k` down for a frame and lets go of it in the next.
    void TapKey(engine::Key k) {
        engine_->input().SetKey(k, true);
        Frames(1);
        engine_->input().SetKey(k, false);
        Frames(1);
    }

    void TapPad(engine::PadButton b) {
        engine_->input().SetPadButton(b, true);
        Frames(1);
        engine_->input().SetPadButton(b, false);
        Frames(1);
    }

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return *clock_; }

    static std::unique_ptr<engine::Engine> MakeEngine(engine::ManualClock*& clock) {
        engine::EngineConfig config;
        auto manual = std::make_unique<engine::ManualClock>(kFrame);
        clock = manual.get();
        config.clock = std::move(manual);
        config.seed = 1234;
        return std::make_unique<engine::Engine>(std::move(config));
    }

    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    // After the engine: it reads the engine's lines.
    engine::LogCapture log_;
};
