// The best endless run's ghost: a see-through likeness of its vehicle that follows the run's
// recorded positions, step for step from GO, and is gone where that run ended.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "race/replay_record.h"

#include <vector>

class GhostCar : public engine::Component {
public:
    static constexpr const char* kObjectName = "Ghost";
    static constexpr float kAlpha = 0.4f;

    // In the race scene, for the vehicle `vehicle`.
    static GhostCar& Create(std::vector<GhostSample> track, int vehicle);

    std::vector<GhostSample> track;
    // Fixed steps of racing since GO.
    int steps() const { return steps_; }
    // The look is hidden once the track is behind.
    bool shown() const;

    void FixedUpdate() override;

private:
    void Place();

    int steps_ = 0;
    engine::Ref<engine::GameObject> look_;
};
