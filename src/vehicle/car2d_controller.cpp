#include "vehicle/car2d_controller.h"

#include "engine/core/game_object.h"

template <typename M>
M& Car2DController::Module(engine::Ref<M>& cached) {
    if (M* module = cached.Get()) return *module;
    M* module = gameObject().GetComponent<M>();
    if (!module) module = gameObject().AddComponent<M>();
    cached = module;
    return *module;
}

Car2DEngineModuleBase& Car2DController::EngineModule() { return Module(_enginemodule); }
Car2DHealthModuleBase& Car2DController::HealthModule() { return Module(_healthmodule); }
Car2DSuspensionModuleBase& Car2DController::SuspensionModule() { return Module(_suspensionmodule); }
Car2DPowerModuleBase& Car2DController::TurboModule() { return Module(_turbomodule); }
Car2DPowerModuleBase& Car2DController::JumpModule() { return Module(_jumpmodule); }
Car2DWeaponModuleBase& Car2DController::WeaponModule() { return Module(_bombmodule); }
Car2DAnimatorSkiner& Car2DController::SkinerModule() { return Module(_skinerModule); }

void Car2DController::Enabled(bool value) {
    Car2DSuspensionModuleBase& suspension = SuspensionModule();
    Car2DPowerModuleBase& jump = JumpModule();
    Car2DPowerModuleBase& turbo = TurboModule();
    Car2DEngineModuleBase& engine = EngineModule();
    Car2DHealthModuleBase& health = HealthModule();
    Car2DWeaponModuleBase& weapon = WeaponModule();
    _enabled = value;
    weapon.moduleEnabled(value);
    health.moduleEnabled(value);
    engine.moduleEnabled(value);
    turbo.moduleEnabled(value);
    jump.moduleEnabled(value);
    suspension.moduleEnabled(value);
}

void Car2DController::InitHealth(std::function<void(float)> onHullDamaged, std::function<void()> barChanged) {
    HealthModule().Init(std::move(onHullDamaged), std::move(barChanged));
}

void Car2DController::IncreaseHealth(int percent) { HealthModule().IncreaseHealth(percent); }

void Car2DController::ChangeHealth(float value) { HealthModule().ChangeHealth(value); }

void Car2DController::InitSkiner() { SkinerModule().Init(); }

void Car2DController::ChangeSkin(int progres, std::string_view name, std::optional<std::string_view> effectname) {
    SkinerModule().ChangeProgres(progres, name, effectname);
}

void Car2DController::InitEngine(std::span<engine::Rigidbody2D* const> wheels) {
    Car2DEngineModuleBase& engine = EngineModule();
    engine.Wheels.assign(wheels.begin(), wheels.end());
    engine.moduleInited(true);
}

void Car2DController::Accelerate(float direction) { EngineModule().Move(direction); }

void Car2DController::Break(bool enable) { EngineModule().Break(enable); }

void Car2DController::InitSuspension(engine::Rigidbody2D* body, std::span<engine::Rigidbody2D* const> wheels) {
    SuspensionModule().Init(body, wheels);
}

void Car2DController::Rotate(float direction) { SuspensionModule().direction = direction; }

void Car2DController::InitTurbo(std::span<engine::Rigidbody2D* const> bodyes, std::function<void()> callback) {
    TurboModule().Init(bodyes, std::move(callback));
}

void Car2DController::Turbo(bool Use) { TurboModule().UsePower(Use); }

void Car2DController::InitJump(std::span<engine::Rigidbody2D* const> bodyes, std::function<void()> callback) {
    JumpModule().Init(bodyes, std::move(callback));
}

void Car2DController::Jump(bool Use) { JumpModule().UsePower(Use); }

void Car2DController::InitWeapon(engine::GameObject* muzzle, std::function<void()> barrelcallback,
                                 std::function<void()> shootcallback) {
    WeaponModule().Init(muzzle, std::move(barrelcallback), std::move(shootcallback));
}

void Car2DController::Fire(engine::GameObject* item) { Fire(item, engine::Vec3{}, engine::Vec2{}); }

void Car2DController::Fire(engine::GameObject* item, engine::Vec3 muzzle, engine::Vec2 dir, std::optional<float> force) {
    WeaponModule().Fire(item, muzzle, dir, force);
}
