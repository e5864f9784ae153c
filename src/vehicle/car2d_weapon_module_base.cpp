#include "vehicle/car2d_weapon_module_base.h"

#include "engine/physics/rigidbody_2d.h"

Barrel& Car2DWeaponModuleBase::_Barrel() {
    if (!_barrel) _barrel = gameObject().AddComponent<Barrel>();
    return *_barrel;
}

void Car2DWeaponModuleBase::Init(engine::GameObject* _muzzle, std::function<void()> callback,
                                 std::function<void()> shootCallback) {
    _Barrel().callback = std::move(callback);
    ShootCallback = std::move(shootCallback);
    Body = _muzzle;
    moduleInited(true);
    StartReload();
}

void Car2DWeaponModuleBase::OnEnable() { StartReload(); }

void Car2DWeaponModuleBase::OnDisable() { reload_ = {}; }

void Car2DWeaponModuleBase::StartReload() {
    // One reload routine at a time; it ends by itself when the object goes inactive.
    if (reload_ || !isActiveAndEnabled()) return;
    reload_ = StartRoutine(Reload());
}

engine::Routine Car2DWeaponModuleBase::Reload() {
    for (;;) {
        if (!canShoot && _enabled) {
            co_await engine::WaitSeconds{PauseTime};
            canShoot = true;
        } else {
            co_await engine::WaitFrames{1};
        }
    }
}

void Car2DWeaponModuleBase::Fire(engine::GameObject* item, engine::Vec3 muzzle, engine::Vec2 dir,
                                 std::optional<float> _force) {
    Barrel& barrel = _Barrel();
    if (!item || !_inited || !_enabled || barrel.Value() <= 0 || !canShoot) return;
    const float power = _force.value_or(StartPower);
    engine::GameObject* own = Body.Get();
    const bool atOrigin = engine::Vec2(muzzle.x, muzzle.y).SqrLength() + muzzle.z * muzzle.z < 1e-10f;
    if (atOrigin && own) muzzle = own->transform().position();
    item->transform().SetPosition(muzzle);
    item->SetActive(true);
    if (auto* itemBody = item->GetComponent<engine::Rigidbody2D>()) {
        if (own)
            if (auto* muzzleBody = own->GetComponent<engine::Rigidbody2D>()) itemBody->SetVelocity(muzzleBody->velocity());
        itemBody->AddForce(dir * power);
    }
    if (ShootCallback) ShootCallback();
    barrel.Value(barrel.Clamped(barrel.Value() - 1));
}

void Car2DWeaponModuleBase::RemoveTarget(engine::GameObject* _target) {
    for (auto it = Targets.begin(); it != Targets.end(); ++it)
        if (it->Get() == _target) {
            Targets.erase(it);
            return;
        }
}

engine::GameObject* Car2DWeaponModuleBase::Target() {
    engine::GameObject* own = Body.Get();
    const engine::Vec2 from = own ? own->transform().position().xy() : engine::Vec2{};
    engine::GameObject* choice = nullptr;
    float best = 0;
    for (auto& ref : Targets) {
        engine::GameObject* target = ref.Get();
        if (!target) continue;
        const engine::Vec2 at = target->transform().position().xy();
        const float distance = engine::Vec2::Distance(at, from);
        if (at.x > from.x) {
            if (!choice || distance < best) {
                choice = target;
                best = distance;
            }
        } else if (!choice) {
            choice = target;
            best = distance;
        }
    }
    newTarget = choice;
    return choice;
}
