// A bot for runs without a player: presses the race's keys as a player would. It jumps where the
// ground ahead falls away or an obstacle is close, and fires while a target is ahead.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

class IGUIBoosterPanel;

class RaceAutoplay : public engine::Component {
public:
    // Seconds of driving looked ahead of the driver for drops; never nearer than kMinLookAhead.
    // Measured from the nose, the same slopes read as drops earlier and the bot jumps down hills.
    static constexpr float kLookAheadTime = 0.35f;
    static constexpr float kMinLookAhead = 4;
    // A drop this much below the ground under the car asks for a jump.
    static constexpr float kDrop = 2.5f;
    // An obstacle this near the driver asks for a jump, or this near the vehicle's nose where
    // that reaches further: a long vehicle sees a block as early as the short ones, whose noses
    // stand about 2.4 ahead of their drivers.
    static constexpr float kObstacleReach = 5.5f;
    static constexpr float kObstacleReachFromNose = 3;
    static constexpr float kTargetReach = 24;
    // Frames between two jumps, and how long fire is held before it is pressed again.
    static constexpr int kJumpPause = 40;
    static constexpr int kFireHold = 20;
    // Slower than this, units per second, the car counts as held up; held up this many frames,
    // it jumps once, and again only after as long again: a car slowed on a steep climb needs its
    // wheels on the ground to get up, and hopping in place would keep it there.
    static constexpr float kStuckSpeed = 1;
    static constexpr int kStuckFrames = 120;
    // Frames between two presses on the booster panel, about a player's pace.
    static constexpr int kPanelPause = 12;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // Before GO: the boosters in stock go on the car, one press at a time, then GO.
    void UsePanel();
    // The revive offer is taken when it shows; true while it is up.
    bool TakeRevive();
    bool WantsJump() const;
    bool TargetAhead() const;
    // From the driver to the front of what he drives: the vehicle's nose, or his own on foot.
    float NoseAhead() const;

    int sinceJump_ = kJumpPause;
    int sincePanel_ = 0;
    int stuckFrames_ = 0;
    int sinceRevive_ = 0;
    engine::Ref<IGUIBoosterPanel> panel_;
    int fireFrames_ = 0;
    bool jumpDown_ = false;
    engine::LayerMask ground_{0u};
    engine::LayerMask obstacles_{0u};
    engine::LayerMask targets_{0u};
};
