// Two engine systems around the physics world: the first marks the start of each step, the
// second adds up the time since, so a frame's cost can be set against the physics step alone.
#pragma once

#include "engine/core/engine_system.h"

#include <chrono>

struct StepTimer {
    std::chrono::steady_clock::time_point start;
    double seconds = 0;
};

class StepStart : public engine::EngineSystem {
public:
    explicit StepStart(StepTimer& t) : timer_(t) {}
    void FixedStep(float) override { timer_.start = std::chrono::steady_clock::now(); }

private:
    StepTimer& timer_;
};

class StepEnd : public engine::EngineSystem {
public:
    explicit StepEnd(StepTimer& t) : timer_(t) {}
    void FixedStep(float) override {
        timer_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - timer_.start).count();
    }

private:
    StepTimer& timer_;
};
