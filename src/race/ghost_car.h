// The best endless run's ghost: a see-through likeness of its vehicle that is where that run was,
// step for step from GO, and is gone where that run ended. Every endless track is built afresh, so
// the ghost drives on this one: it keeps the run's distance and stands on the ground below it
// (over a gap it takes the run's own height).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "race/replay_record.h"

#include <vector>

class GhostCar : public engine::Component {
public:
    static constexpr const char* kObjectName = "Ghost";
    static constexpr float kAlpha = 0.4f;
    // Where the ground is looked for below the ghost.
    static constexpr float kRayHeight = 200;
    static constexpr float kRayLength = 400;

    // In the race scene, for the vehicle `vehicle`.
    static GhostCar& Create(std::vector<GhostSample> track, int vehicle);

    std::vector<GhostSample> track;
    // Fixed steps of racing since GO.
    int steps() const { return steps_; }
    // The look is hidden once the track is behind.
    bool shown() const;

    void Awake() override;
    void FixedUpdate() override;

private:
    void Place();

    int steps_ = 0;
    // The hull's height above the ground it stands on.
    float rideHeight_ = 0;
    engine::LayerMask ground_{0u};
    engine::Ref<engine::GameObject> look_;
};
