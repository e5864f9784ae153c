// A bot for runs without a player: presses the race's keys as a player would. It jumps where the
// ground ahead falls away or an obstacle is close, and fires while a target is ahead.
#pragma once

#include "engine/core/component.h"

class RaceAutoplay : public engine::Component {
public:
    // Seconds of driving looked ahead for drops; never nearer than kMinLookAhead.
    static constexpr float kLookAheadTime = 0.35f;
    static constexpr float kMinLookAhead = 4;
    // A drop this much below the ground under the car asks for a jump.
    static constexpr float kDrop = 2.5f;
    static constexpr float kObstacleReach = 5;
    static constexpr float kTargetReach = 24;
    // Frames between two jumps, and how long fire is held before it is pressed again.
    static constexpr int kJumpPause = 40;
    static constexpr int kFireHold = 20;

    void Update() override;
    void OnDisable() override;

private:
    bool WantsJump() const;
    bool TargetAhead() const;

    int sinceJump_ = kJumpPause;
    int fireFrames_ = 0;
    bool jumpDown_ = false;
};
