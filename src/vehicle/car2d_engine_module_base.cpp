#include "vehicle/car2d_engine_module_base.h"

#include <cmath>

void Car2DEngineModuleBase::Init(std::span<engine::Rigidbody2D* const> wheels) {
    Wheels.assign(wheels.begin(), wheels.end());
    moduleInited(true);
}

void Car2DEngineModuleBase::Break(bool onoff) {
    if (!_inited) return;
    for (auto& wheel : Wheels)
        if (wheel) wheel->SetFreezeRotation(onoff);
}

void Car2DEngineModuleBase::Move(float direction) {
    if (!_inited || !_enabled) return;
    if (!Wheels.empty() && Wheels.front()) Speed = std::fabs(Wheels.front()->angularVelocity());
    for (auto& wheel : Wheels) {
        if (!wheel) continue;
        // Clockwise spin is negative: the limit holds the spin in the driven direction only.
        const float spin = wheel->angularVelocity();
        if ((direction < 0 && spin < MaxSpeed) || (direction > 0 && spin > -MaxSpeed))
            wheel->AddTorque(Torque * direction * -100.0f);
    }
}
