#include "combat/player_controller.h"

#include "combat/damage_info.h"
#include "combat/driver_clothes.h"
#include "combat/driver_gun_level.h"
#include "combat/shared/item_base.h"
#include "combat/shared/rockets_pool.h"
#include "combat/world_race.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/slider_joint_2d.h"
#include "game/flow/desktop_config.h"
#include "game/flow/run_options.h"
#include "progress/config.h"
#include "progress/player_data.h"
#include "progress/player_values.h"
#include "progress/progress.h"
#include "ui/bar.h"
#include "vehicle/car_controller.h"
#include "vehicle/raptor.h"
#include "vehicle/vehicle_templates.h"

#include <algorithm>

namespace {

const engine::MessageId kWound("Wound");
const engine::MessageId kBossCollision("BossCollision");
const engine::MessageId kDeath("Death");

constexpr engine::Vec2 kBeastRiderFootBox{3.32f, 6.06f};
constexpr engine::Vec2 kBeastRiderFootBoxOffset{0, 2.76f};
// Bullets leave a little ahead of the muzzle.
constexpr engine::Vec3 kMuzzleLead{1, 0, 0};
constexpr engine::Color kHealthBarColor{1, 0, 0, 1};
constexpr engine::Vec3 kHealthBarOffset{0, 10, 0};

template <typename M>
M& ModuleOn(engine::GameObject& node, engine::Ref<M>& cached) {
    if (!cached) {
        M* found = node.GetComponent<M>();
        cached = found ? found : node.AddComponent<M>();
    }
    return *cached;
}

}  // namespace

Car2DHealthModuleBase& PlayerController::HealthModule() { return ModuleOn(gameObject(), _healthmodule); }
Car2DWeaponModuleBase& PlayerController::WeaponModule() { return ModuleOn(gameObject(), _bombmodule); }
Car2DAnimatorSkiner& PlayerController::SkinerModule() { return ModuleOn(gameObject(), _skinerModule); }

CarController* PlayerController::Car() {
    if (!carLookedUp_) {
        carLookedUp_ = true;
        if (engine::GameObject* parent = gameObject().parent()) {
            _car = parent->GetComponentInParent<CarController>();
            if (_car) {
                CarBody = _car->Body();
                seat_ = transform().localPosition();
            }
        }
    }
    return _car.Get();
}

bool PlayerController::RidesBeast() {
    CarController* car = Car();
    return car && car->raptor.IsValid();
}

engine::Rigidbody2D* PlayerController::Body() {
    if (!_body) _body = gameObject().GetComponent<engine::Rigidbody2D>();
    return _body.Get();
}

engine::Animator* PlayerController::Anim() {
    if (!_anim) {
        _anim = gameObject().GetComponentInChildren<engine::Animator>(true);
        if (engine::Animator* anim = _anim.Get()) animParameters_ = DriverAnimParameters::Of(*anim);
    }
    return _anim.Get();
}

engine::SliderJoint2D* PlayerController::Joint() {
    if (!_joint) {
        engine::SliderJoint2D* joint = gameObject().GetComponent<engine::SliderJoint2D>();
        if (!joint) {
            joint = gameObject().AddComponent<engine::SliderJoint2D>();
            joint->SetAutoConfigureAngle(false);
            joint->SetAngle(90);
            joint->SetUseLimits(true);
            joint->SetLimits({0, 0});
        }
        _joint = joint;
    }
    if (CarBody && _joint->connectedBody() != CarBody.Get()) _joint->SetConnectedBody(CarBody.Get());
    return _joint.Get();
}

void PlayerController::SetAnimFlag(engine::AnimatorParameter DriverAnimParameters::*flag, bool value) {
    if (engine::Animator* anim = Anim()) anim->SetBool(animParameters_.*flag, value);
}

void PlayerController::Awake() {
    groundMask_ = engine::Physics2D::GetMask({"Ground", "Constructions"});
    targetMask_ = engine::Physics2D::GetMask({"Enemy", "Object", "OnlyWheezbangs"});
}

void PlayerController::Start() {
    Init();
    if (CarController* car = Car()) {
        carDied_ = car->OnDie.Subscribe([this] { OutCar(); });
        Joint()->SetEnabled(IsInCar);
    } else {
        OutCar();
    }
    ShowHealthBar(false);
}

void PlayerController::OnDestroy() {
    carDied_.End();
    if (Bar* bar = healthBar.Get()) engine::Destroy(&bar->gameObject());
    OnDie.Clear();
    OnShoot.Clear();
    OnHeathChanged.Clear();
    OnWeaponChanged.Clear();
}

void PlayerController::Init() {
    PlayerSettings();
    HealthModule().Init(nullptr, [this] { HealthChanged(); });
    WeaponModule().Init(&gameObject(), [this] { WeaponChanged(); }, [this] { OnShoot.Raise(); });
    SkinerModule().Init();
    UpdatePlayerSettings();
}

void PlayerController::PlayerSettings() {
    const auto start = Config::Load<PlayerValues::PlayerStartData>("PlayerStartValue");
    Barrel& health = HealthModule()._Barrel();
    health.MaxValue = start._health.BaseValue;
    health.Value(start._health.BaseValue);
    speed = start._engine.MaxSpeed;
    jumpForce = start._jump.Power;

    Car2DWeaponModuleBase& weapon = WeaponModule();
    Barrel& ammo = weapon._Barrel();
    const PlayerValues::Bullets& bullets = start._bullets;
    ammo.Restore = true;
    weapon.Distance = bullets.Distance;
    ammo.RestoreTime = bullets.RestoreTime;
    ammo.MaxValue = bullets.MaxValue;
    ammo.Value(bullets.Value);
    weapon.StartPower = bullets.StartPower;
    weapon.PauseTime = shootdelay = bullets.PauseTime;

    const PlayerValues::Bullet& bullet = bullets._Bullet;
    rocketsNumber = bullet.number;
    storageCapacity = currentCapacity = bullet.magazineCapacity;
    BuletName = gameObject().name();
    RocketsPool& pool = RocketsPool::instance();
    pool.Init(bullet.FlyTime, bullet.AngularSpeed, bullet.Speed, bullet.dmg, bullet.force, bullet.radius, bullet.Name,
              BuletName);
    pool.UpdateModuleValues(bullet.dmg, BuletName);
}

void PlayerController::UpdatePlayerSettings() {
    const auto settings = Config::Load<PlayerData>("PlayerSettings");
    const Progress::PlayerUpgrades& player = Progress::Player();
    DressDriver(SkinerModule(), player);

    Car2DHealthModuleBase& health = HealthModule();
    const std::pair<int, float> bonuses[] = {{player.hatActLev, settings.Hat},
                                             {player.jacketActLev, settings.Jacket},
                                             {player.strapActLev, settings.Strap},
                                             {player.pantsActLev, settings.Pants},
                                             {player.shoesActLev, settings.Footwear}};
    for (const auto& [level, bonus] : bonuses)
        if (level != -1) health.UpdateModuleValue(health._Barrel().MaxValue + bonus);

    const bool superGun = Progress::premium().superGunEquiped;
    gunLevel_ = DriverGunLevel(player.gunActLev, Progress::game().activeCar, superGun);
    shootSound = DriverShotSound(gunLevel_);
    if (superGun) {
        // The super gun's bullets have a storage of their own, made from the start values.
        const auto start = Config::Load<PlayerValues::PlayerStartData>("PlayerStartValue");
        const PlayerValues::Bullet& bullet = start._bullets._Bullet;
        BuletName += "_6";
        RocketsPool::instance().Init(bullet.FlyTime, bullet.AngularSpeed, bullet.Speed, bullet.dmg, bullet.force,
                                     bullet.radius, bullet.Name, BuletName);
    }
    if (gunLevel_ == 0) return;
    const PlayerData::Bullet* gun = settings.GunLevel(gunLevel_);
    if (!gun) return;
    RocketsPool::instance().UpdateModuleValues(gun->dmg, BuletName);
    rocketsNumber = gun->number;
    storageCapacity = currentCapacity = gun->magazineCapacity;
    WeaponModule().PauseTime = shootdelay = gun->delay;
    SkinerModule().ChangeProgres(gunLevel_, kGunClip);
}

void PlayerController::ChangeSkin(int progres, std::string_view name) { SkinerModule().ChangeProgres(progres, name); }

void PlayerController::Enabled(bool value) {
    _enabled = value;
    WeaponModule().moduleEnabled(value);
    HealthModule().moduleEnabled(value);
}

void PlayerController::Update() {
    if (!_enabled) return;
    const engine::Input& input = engine::Engine::Get().input();
    // Getting in or out anywhere skips the houses' doors: a developer's shortcut.
    if (RunOptions::current().dev) {
        const ControlBindings& keys = DesktopConfig::instance().bindings();
        if (keys.Pressed(ControlAction::EnterCar, input) && carKeyGate(true)) InCar();
        if (keys.Pressed(ControlAction::LeaveCar, input) && carKeyGate(false)) OutCar();
    }
    if (!IsInCar && !isDie) Run();
    if (!isDie) Fire();
}

void PlayerController::Run() {
    if (engine::GameTime().timeScale == 0) return;
    engine::Rigidbody2D* body = Body();
    if (!body) return;
    const engine::Vec2 v = body->velocity();
    const float boost = v.x < speed && !IsBeastRider() ? kClimbBoost : 0;
    body->SetVelocity({speed, v.y + boost});
    const engine::Vec2 feet = transform().position().xy() - engine::Vec2{0, kGroundProbeDrop};
    grounded = engine::Physics2D::OverlapCircle(feet, kGroundProbeRadius, groundMask_) != nullptr;
    SetAnimFlag(&DriverAnimParameters::jump, !grounded);
}

void PlayerController::Jump() {
    if (!grounded || IsInCar || isDie) return;
    engine::Rigidbody2D* body = Body();
    if (!body) return;
    body->SetVelocity({body->velocity().x, 0});
    body->AddForce({0, jumpForce}, engine::ForceMode2D::Impulse);
    Audio::PlayAction(Audio::Action::OnZorJump);
}

void PlayerController::CollectTargets(Car2DWeaponModuleBase& weapon) {
    weapon.Targets.clear();
    const float x = transform().position().x;
    engine::Physics2D::OverlapCircleAll(ShootPoint->transform().position().xy(), weapon.Distance, targetMask_, scratch_);
    for (engine::Collider2D* c : scratch_) {
        engine::GameObject* target = &c->gameObject();
        if (target->transform().position().x <= x) continue;
        const bool listed = std::any_of(weapon.Targets.begin(), weapon.Targets.end(),
                                        [&](const engine::Ref<engine::GameObject>& t) { return t == target; });
        if (!listed) weapon.AddTarget(target);
    }
}

void PlayerController::Fire() {
    Car2DWeaponModuleBase& weapon = WeaponModule();
    if (!weapon.canShoot || !_enabled || !ShootPoint || !CanShoot || !isShooting) return;
    CollectTargets(weapon);
    Audio::PlayAction(shootSound);

    engine::GameObject* target = weapon.Target();
    const engine::Vec3 muzzle = ShootPoint->transform().position() + kMuzzleLead;
    const float angle = ShootPoint->transform().rotation();
    const float bodySpeed = Body() ? Body()->velocity().x : 0;
    RocketsPool& pool = RocketsPool::instance();
    for (int i = 0; i < rocketsNumber; ++i) {
        IItemBase* bullet = pool.GetRocket(BuletName);
        if (!bullet) continue;
        engine::GameObject* node = bullet->Node();
        bullet->SetBodySpeed(bodySpeed);
        bullet->Go(target);
        node->transform().SetRotation(angle);
        weapon.Fire(node, muzzle, {0, 0});
        node->transform().SetPosition(muzzle);
        node->SetActive(true);
    }
    if (!IsInCar && !TakeCartridge(weapon)) return;
    weapon.canShoot = false;
}

bool PlayerController::TakeCartridge(Car2DWeaponModuleBase& weapon) {
    if (currentCapacity > 0) {
        currentCapacity -= 1;
        weapon.PauseTime = shootdelay;
        SetAnimFlag(&DriverAnimParameters::recharge, false);
        return true;
    }
    SetAnimFlag(&DriverAnimParameters::recharge, true);
    weapon.PauseTime = rechargeTime;
    weapon.canShoot = false;
    currentCapacity = storageCapacity;
    Audio::PlayAction(Audio::Action::OnReloadGun);
    return false;
}

void PlayerController::WeaponChanged() { OnWeaponChanged.Raise(WeaponModule()._Barrel().Value()); }

void PlayerController::SetFootSize(bool onFoot) {
    engine::Transform& t = transform();
    auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
    if (IsBeastRider()) {
        const float scale = onFoot ? kBeastRiderFootScale : kBeastRiderSeatScale;
        t.SetLocalScale({scale, scale});
        if (onFoot && box) {
            box->SetSize(kBeastRiderFootBox);
            box->SetOffset(kBeastRiderFootBoxOffset);
        }
    } else {
        t.SetLocalScale(onFoot ? t.localScale() * kFootScale : t.localScale() / kFootScale);
    }
    RefitCollider();
}

void PlayerController::RefitCollider() {
    // A collider keeps the size it was made at: made again, it takes the scale up, so that he
    // meets walls and zones at the size he is drawn.
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(false);
        box->SetEnabled(true);
    }
}

void PlayerController::OutCar() {
    if (!IsInCar || isDie) return;
    CarController* car = Car();
    if (car) {
        engine::GameObject* hull = CarBody ? &CarBody->gameObject() : &car->gameObject();
        gameObject().SetParent(hull->parent(), true);
        car->Enabled(false);
    }
    SetAnimFlag(&DriverAnimParameters::in, false);
    SetAnimFlag(&DriverAnimParameters::out, true);
    IsInCar = false;
    isShooting = false;
    Joint()->SetEnabled(false);
    // The beast waits where it is for its rider.
    if (RidesBeast() && CarBody) CarBody->SetBodyType(engine::RigidbodyType2D::Static);
    // Upright on foot whatever the car's tilt was, off any vehicle; he runs with his rotation
    // locked. Seated it was free (locked, it would lock the hull's through the seat joint), and
    // left free he falls on his face on the first bump.
    transform().SetRotation(0);
    if (engine::Rigidbody2D* body = Body()) body->SetFreezeRotation(true);
    ShowHealthBar(true);
    // Grown to his size on foot first: what hears him get out (his shadow) measures him.
    SetFootSize(true);
    OnOutCar.Raise();
    WeaponModule().PauseTime = rechargeTime;
    Enabled(false);
    Enabled(true);
}

void PlayerController::InCar() {
    if (IsInCar) return;
    IsRevived = false;
    SetAnimFlag(&DriverAnimParameters::out, false);
    SetAnimFlag(&DriverAnimParameters::in, true);
    IsInCar = true;
    isShooting = true;
    CarController* car = Car();
    if (CarBody) CarBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
    SetFootSize(false);
    ShowHealthBar(false);
    OnInCar.Raise();
    if (car) {
        engine::GameObject* hull = CarBody ? &CarBody->gameObject() : &car->gameObject();
        gameObject().SetParent(hull);
        transform().SetLocalPosition(seat_);
        transform().SetLocalRotation(0);
        if (engine::Rigidbody2D* body = Body()) {
            // Locked rotation would lock the hull's too through the seat joint.
            body->SetFreezeRotation(false);
            body->SetVelocity(CarBody ? CarBody->velocity() : engine::Vec2{});
        }
        WeaponModule().PauseTime = shootdelay;
        car->Enabled(true);
    }
    Joint()->SetEnabled(true);
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    const bool out = other.gameObject().CompareTag("CarOut");
    if (!out && !other.gameObject().CompareTag("CarIn")) return;
    if (IWorldRace* race = IWorldRace::current()) race->OnPlayerHouseState(out);
    if (out)
        OutCar();
    else
        InCar();
}

void PlayerController::OnMessage(engine::MessageId id, const engine::MessageArg& arg) {
    if (id == kWound) {
        if (const float* value = arg.As<float>()) Wound(*value);
    } else if (id == kBossCollision) {
        engine::GameObject* const* boss = arg.As<engine::GameObject*>();
        BossCollision(boss ? *boss : nullptr);
    } else if (id == kDeath) {
        Death();
    }
}

void PlayerController::Wound(float value) {
    if (IsInCar || IsRevived) return;
    HealthModule().ChangeHealth(value - value / 100 * ramCoefficient);
}

void PlayerController::BossCollision(engine::GameObject*) {
    Wound(-HealthModule()._Barrel().Value());
    Death();
}

void PlayerController::HealthChanged() {
    const Barrel& health = HealthModule()._Barrel();
    const float ratio = health.MaxValue > 0 ? health.Value() / health.MaxValue : 0;
    HealthBarValue(ratio);
    OnHeathChanged.Raise(ratio);
    if (ratio <= 0) Death();
}

void PlayerController::Death() {
    if (dead_) return;
    dead_ = true;
    Enabled(false);
    HealthBarValue(0);
    ShowHealthBar(false);
    OnHeathChanged.Raise(0);
    if (engine::Rigidbody2D* body = Body()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->SetFreezeRotation(true);
    }
    Audio::PlayAction(Audio::Action::OnFallZor);
    isDie = true;
    OnDie.Raise();
}

void PlayerController::DeathAnim(float type) {
    if (engine::Animator* anim = Anim()) {
        anim->SetFloat(animParameters_.deathType, type);
        anim->SetBool(animParameters_.death, true);
    }
}

void PlayerController::Revive() {
    IsRevived = true;
    dead_ = false;
    PlayerSettings();
    UpdatePlayerSettings();
    if (RidesBeast() && CarBody) CarBody->SetKinematic(false);
}

Bar* PlayerController::HealthBar() {
    if (Bar* bar = healthBar.Get()) return bar;
    auto& templates = engine::Engine::Get().templates();
    if (!templates.Has(Bar::kTemplateName)) return nullptr;
    engine::GameObject* made = templates.Instantiate(Bar::kTemplateName);
    Bar* bar = made ? made->GetComponent<Bar>() : nullptr;
    if (!bar) return nullptr;
    bar->Color(kHealthBarColor);
    bar->MovePoint = &gameObject();
    bar->Distance = kHealthBarOffset;
    healthBar = bar;
    return bar;
}

void PlayerController::ShowHealthBar(bool shown) {
    if (Bar* bar = HealthBar()) bar->gameObject().SetActive(shown);
}

void PlayerController::HealthBarValue(float ratio) {
    if (Bar* bar = HealthBar()) bar->Value(ratio);
}
