// A value gauge of a vehicle module (hit points, rockets, turbo fuel): drains while in use,
// refills over time when allowed, and tells its owner after every change.
#pragma once

#include "engine/core/component.h"

#include <functional>

class Barrel : public engine::Component {
public:
    float MaxValue = 0;
    // Drain per second while in use.
    float UsageValue = 1;
    // Refill over time while not in use.
    bool Restore = false;
    // Seconds to refill from 0 to MaxValue.
    float RestoreTime = 0;
    // May be empty.
    std::function<void()> callback;
    bool isUse = false;

    float Value() const { return _value; }
    // Stored as given, unclamped.
    void Value(float value);

    // Into 0 to MaxValue; a MaxValue below 0 (bad data) wins.
    float Clamped(float value) const;

    void Use(float amount);
    void Use(bool flag) { isUse = flag; }
    // A percentage of MaxValue; a negative one drains and may go below 0.
    void Increase(float percent);
    void Increase(int count);

    void Update() override;

private:
    void Notify();
    float _value = 0;
};
