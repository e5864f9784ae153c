// A vehicle: finds its modules on its own object (adding any that is missing) and forwards the
// driving operations to them. Turbo and jump share the vehicle's one power module.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "vehicle/car2d_animator_skiner.h"
#include "vehicle/car2d_engine_module_base.h"
#include "vehicle/car2d_health_module_base.h"
#include "vehicle/car2d_power_module_base.h"
#include "vehicle/car2d_suspension_module_base.h"
#include "vehicle/car2d_weapon_module_base.h"
#include "vehicle/i_car_controlls.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

class Car2DController : public engine::Component, public ICarControlls {
public:
    virtual Car2DEngineModuleBase& EngineModule();
    virtual Car2DHealthModuleBase& HealthModule();
    virtual Car2DSuspensionModuleBase& SuspensionModule();
    virtual Car2DPowerModuleBase& TurboModule();
    virtual Car2DPowerModuleBase& JumpModule();
    virtual Car2DWeaponModuleBase& WeaponModule();
    virtual Car2DAnimatorSkiner& SkinerModule();

    virtual bool Enabled() const { return _enabled; }
    // Switches all six driving modules together.
    virtual void Enabled(bool value);

    virtual void InitHealth(std::function<void(float)> onHullDamaged, std::function<void()> barChanged);
    virtual void ChangeHealth(float value);
    virtual void InitSkiner();
    virtual void InitEngine(std::span<engine::Rigidbody2D* const> wheels);
    void Accelerate(float direction) override;
    virtual void Break(bool enable);
    virtual void InitSuspension(engine::Rigidbody2D* body, std::span<engine::Rigidbody2D* const> wheels);
    void Rotate(float direction) override;
    virtual void InitTurbo(std::span<engine::Rigidbody2D* const> bodyes, std::function<void()> callback);
    void Turbo(bool Use) override;
    virtual void InitJump(std::span<engine::Rigidbody2D* const> bodyes, std::function<void()> callback);
    void Jump(bool Use) override;
    virtual void InitWeapon(engine::GameObject* muzzle, std::function<void()> barrelcallback,
                            std::function<void()> shootcallback);
    // From the weapon's own muzzle, with no push.
    void Fire(engine::GameObject* item) override;
    virtual void Fire(engine::GameObject* item, engine::Vec3 muzzle, engine::Vec2 dir,
                      std::optional<float> force = std::nullopt);

    void IncreaseHealth(int percent);
    void ChangeSkin(int progres, std::string_view name, std::optional<std::string_view> effectname = std::nullopt);

protected:
    engine::Ref<Car2DEngineModuleBase> _enginemodule;
    engine::Ref<Car2DHealthModuleBase> _healthmodule;
    engine::Ref<Car2DSuspensionModuleBase> _suspensionmodule;
    engine::Ref<Car2DPowerModuleBase> _turbomodule;
    engine::Ref<Car2DPowerModuleBase> _jumpmodule;
    engine::Ref<Car2DWeaponModuleBase> _bombmodule;
    engine::Ref<Car2DAnimatorSkiner> _skinerModule;
    bool _enabled = true;

private:
    template <typename M>
    M& Module(engine::Ref<M>& cached);
};
