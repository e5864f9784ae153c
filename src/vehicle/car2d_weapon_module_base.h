// A weapon: fires items (rockets, bullets) from a muzzle, picks the target, and frees the
// trigger again a reload delay after the caller has blocked it.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "vehicle/barrel.h"
#include "vehicle/car2d_module_base.h"

#include <functional>
#include <optional>
#include <vector>

class Car2DWeaponModuleBase : public Car2DModuleBase {
public:
    // The muzzle.
    engine::Ref<engine::GameObject> Body;
    // Radius of the target search.
    float Distance = 40;
    // Push given to a fired item when the caller names none.
    float StartPower = 400;
    // Reload delay after a shot, seconds.
    float PauseTime = 1;
    bool canShoot = true;
    std::function<void()> ShootCallback;
    std::vector<engine::Ref<engine::GameObject>> Targets;
    engine::Ref<engine::GameObject> newTarget;

    void onModuleEnable() override {}
    void onModuleInited() override {}

    void Init(engine::GameObject* _muzzle, std::function<void()> callback, std::function<void()> shootCallback);

    // Places the item at the muzzle (the own muzzle when `muzzle` is the origin), activates it,
    // gives it the muzzle's velocity and a push of `force` (else StartPower) along `dir`, and
    // takes one from the ammunition. Nothing happens while the trigger is blocked or the
    // ammunition is empty; blocking it after a shot is the caller's part.
    virtual void Fire(engine::GameObject* item, engine::Vec3 muzzle, engine::Vec2 dir,
                      std::optional<float> _force = std::nullopt);

    void AddTarget(engine::GameObject* _target) { Targets.emplace_back(_target); }
    void RemoveTarget(engine::GameObject* _target);
    // The nearest target ahead of the muzzle; a target behind only when it was listed first and
    // nothing ahead is nearer. Also kept in newTarget; null when there is none.
    engine::GameObject* Target();

    Barrel& _Barrel();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Reload();
    void StartReload();

    engine::Ref<Barrel> _barrel;
    engine::RoutineId reload_;
};
