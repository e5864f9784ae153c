#include "vehicle/car2d_health_module_base.h"

#include "engine/core/game_object.h"

Barrel& Car2DHealthModuleBase::_Barrel() {
    if (!_barrel) _barrel = gameObject().AddComponent<Barrel>();
    return *_barrel;
}

void Car2DHealthModuleBase::Init(std::function<void(float)> _action, std::function<void()> callback) {
    DetailDamage = std::move(_action);
    _Barrel().callback = std::move(callback);
    moduleInited(true);
}

void Car2DHealthModuleBase::UpdateModuleValue(float hpsetings) {
    Barrel& barrel = _Barrel();
    barrel.MaxValue = hpsetings;
    barrel.Value(hpsetings);
    OnHealthChange();
}

void Car2DHealthModuleBase::ChangeHealth(float dmg) {
    if (!_inited || !_enabled) return;
    Barrel& barrel = _Barrel();
    barrel.Value(barrel.Clamped(barrel.Value() + dmg));
    CheckElementHealth();
    OnHealthChange();
}

void Car2DHealthModuleBase::IncreaseHealth(int addhealth) {
    if (!_inited || !_enabled) return;
    ChangeHealth(_Barrel().MaxValue / 100.0f * static_cast<float>(addhealth));
}

void Car2DHealthModuleBase::CheckElementHealth() {
    if (!DetailDamage) return;
    const Barrel& barrel = _Barrel();
    DetailDamage(barrel.MaxValue > 0 ? barrel.Value() / barrel.MaxValue * 100.0f : 0.0f);
}

void Car2DHealthModuleBase::OnHealthChange() {
    Barrel& barrel = _Barrel();
    if (_enabled && barrel.Value() < 0.05f) barrel.Value(0);
}
