#include "vehicle/car2d_power_module_base.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <cmath>

Barrel& Car2DPowerModuleBase::_Barrel() {
    if (!_barrel) _barrel = gameObject().AddComponent<Barrel>();
    return *_barrel;
}

void Car2DPowerModuleBase::Init(std::span<engine::Rigidbody2D* const> bodyes, std::function<void()> callback) {
    Body.assign(bodyes.begin(), bodyes.end());
    _Barrel().callback = std::move(callback);
    moduleInited(true);
}

void Car2DPowerModuleBase::UpdateModuleValue(float coefficient) {
    Barrel& barrel = _Barrel();
    barrel.MaxValue = coefficient * 100.0f;
    barrel.Value(coefficient * 100.0f);
}

void Car2DPowerModuleBase::UsePower(bool _isUse) {
    if (!_enabled || !_inited) return;
    isUsed = false;
    if (!_isUse) return;
    if (Body.empty()) {
        engine::Log::Error("{}: no physics body to push", className());
        return;
    }
    Barrel& barrel = _Barrel();
    if (std::fabs(barrel.Value()) < 0.05f)
        barrel.Value(0);
    else
        isUsed = true;
}

void Car2DPowerModuleBase::Update() { _Barrel().isUse = isUsed; }

void Car2DPowerModuleBase::FixedUpdate() {
    // Pushed per physics step, so the push does not grow with the frame rate.
    if (isUsed) UsePowerImmediately();
}

void Car2DPowerModuleBase::UsePowerImmediately() {
    const engine::Vec2 push = PowerDirection() * Power;
    for (auto& body : Body)
        if (body) body->AddForce(push * body->mass(), _forceMode);
}

engine::Vec2 Car2DPowerModuleBase::PowerDirection() const {
    const engine::Rigidbody2D* first = Body.empty() ? nullptr : Body.front().Get();
    if (!first) return {};
    float r = std::fmod(first->rotation(), 360.0f);
    if (r < 0) r += 360.0f;
    const float a = (Angle * 30.0f - r) * engine::kDegToRad;
    return engine::Vec2{std::sin(a), std::cos(a)} * static_cast<float>(Dir);
}

void Car2DPowerModuleBase::Increase(float cost) { _Barrel().Increase(cost); }
