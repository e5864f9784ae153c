// Frame and game time as the game reads it.
#pragma once

#include <cstdint>

namespace engine {

// Where in the frame the game is: input actions taken in one phase replay in the same one.
enum class FramePhase : std::uint8_t { Input, BeforeUpdate, FixedUpdate, Update, Routines, LateUpdate, EndOfFrame };

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;

    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // scaled seconds of this frame (fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float fixedDeltaTime = kFixedDeltaTime;
    float maximumDeltaTime = 0.25f;  // a long stall is not replayed as a burst of physics
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    FramePhase phase = FramePhase::EndOfFrame;
};

}  // namespace engine
