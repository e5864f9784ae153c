#include "vehicle/barrel.h"

#include "engine/core/engine.h"

#include <algorithm>

void Barrel::Notify() {
    if (callback) callback();
}

float Barrel::Clamped(float value) const { return std::min(std::max(value, 0.0f), MaxValue); }

void Barrel::Value(float value) {
    _value = value;
    Notify();
}

void Barrel::Use(float amount) { Value(Clamped(_value - amount)); }

void Barrel::Increase(float percent) { Value(std::min(_value + MaxValue / 100.0f * percent, MaxValue)); }

void Barrel::Increase(int count) { Value(Clamped(_value + static_cast<float>(count))); }

void Barrel::Update() {
    const float dt = engine::GameTime().deltaTime;
    if (isUse) {
        Value(Clamped(_value - dt * UsageValue));
    } else if (Restore) {
        // No refill time means full at once, not a division by zero.
        const float refill = RestoreTime > 0 ? MaxValue / RestoreTime * dt : MaxValue;
        Value(Clamped(_value + refill));
    }
}
