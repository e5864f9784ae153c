#include "vehicle/car_controller.h"

#include "audio/audio_action.h"
#include "combat/shared/item_base.h"
#include "combat/shared/pool.h"
#include "combat/shared/rockets_pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "progress/car_data.h"
#include "progress/cars_values.h"
#include "progress/config.h"
#include "progress/saturating.h"
#include "ui/bar.h"
#include "vehicle/berserker_effect.h"
#include "vehicle/raptor.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const engine::MessageId kWound{"Wound"};
const engine::MessageId kBossCollision{"BossCollision"};
const engine::MessageId kDeath{"Death"};

constexpr int kJetCar = 3;
constexpr int kLastVehicle = 4;
constexpr engine::Color kRechargerColor{29 / 255.0f, 82 / 255.0f, 131 / 255.0f, 1};

// Hull nose-up and nose-down limits, as the half-angle sine of the hull's rotation.
constexpr float kNoseUpLimit = 0.3f;
constexpr float kNoseDownLimit = -0.25f;

struct VehicleSounds {
    Audio::Action start;
    Audio::Action jump;
};

constexpr VehicleSounds kSounds[] = {
    {Audio::Action::OnStartRace, Audio::Action::OnCarJump},
    {Audio::Action::OnStartRace, Audio::Action::OnCarJump},
    {Audio::Action::OnBikeStart, Audio::Action::OnCarJump},
    {Audio::Action::OnJetStart, Audio::Action::OnJetJump},
    {Audio::Action::OnStartRace, Audio::Action::OnCarJump},
};

std::vector<engine::Rigidbody2D*> Raw(const std::vector<engine::Ref<engine::Rigidbody2D>>& refs) {
    std::vector<engine::Rigidbody2D*> raw;
    raw.reserve(refs.size());
    for (const auto& r : refs)
        if (r) raw.push_back(r.Get());
    return raw;
}

// Upgrade level n reads entry n - 1; levels beyond the curve read its last entry.
float AtLevel(const std::array<float, CarData::kLevels>& curve, int level) {
    return curve[static_cast<std::size_t>(std::clamp(level, 1, CarData::kLevels) - 1)];
}

}  // namespace

void CarController::Init(int activeCar) {
    thisCar = activeCar;
    CarSettings(activeCar);
    std::vector<engine::Rigidbody2D*> wheels = Raw(WheelsRigitbodies());
    InitSuspension(Body(), wheels);
    InitEngine(wheels);
    InitHealth([this](float percent) { DamageHull(percent); }, [this] { HealthChanged(); });
    std::vector<engine::Rigidbody2D*> bodies = Raw(BodyRegitBodyes());
    InitJump(bodies, nullptr);
    InitTurbo(bodies, nullptr);
    if (!ShootPoint) ShootPoint = &gameObject();
    InitWeapon(ShootPoint.Get(), [this] { WeaponChanged(); }, [this] { OnShootCallback(); });
    InitSkiner();
    const auto& cars = Progress::cars();
    if (activeCar >= 0 && static_cast<std::size_t>(activeCar) < cars.size())
        UpdateCarSettings(activeCar, cars[static_cast<std::size_t>(activeCar)]);
}

void CarController::CarSettings(int activeCar) {
    const auto data = Config::Load<CarsValues::StartData>("CarStartValue_" + std::to_string(activeCar));
    if (activeCar >= 0 && activeCar <= kLastVehicle) {
        startAction = kSounds[activeCar].start;
        jumpAction = kSounds[activeCar].jump;
    }
    Barrel& health = HealthModule()._Barrel();
    health.MaxValue = data._health.BaseValue;
    health.Value(data._health.BaseValue);
    RamCoefficient = data._health.RamCoefficient;

    Car2DEngineModuleBase& engineModule = EngineModule();
    engineModule.MaxSpeed = data._engine.MaxSpeed;
    engineModule.Torque = data._engine.Torque;

    Car2DSuspensionModuleBase& suspension = SuspensionModule();
    const auto& s = data._suspansion;
    suspension.BodyMass = s.BodyMass;
    suspension.WheelMass = s.WheelMass;
    suspension.SpringMass = s.SpringMass;
    suspension.Distance = s.Distance;
    suspension.Frequency = s.Frequency;
    suspension.Damping = s.Damping;
    suspension.WheelsFriction = s.WheelsFriction;
    suspension.RotationAcceleration = s.RotationAcceleration;

    Car2DPowerModuleBase& turbo = TurboModule();
    turbo.Power = data._turbo.Power;
    turbo.Angle = data._turbo.Angle;
    Barrel& fuel = turbo._Barrel();
    fuel.MaxValue = data._turbo.MaxValue;
    fuel.Value(data._turbo.Value);
    fuel.UsageValue = data._turbo.UsageValue;
    fuel.RestoreTime = data._turbo.RestoreTime;

    Car2DPowerModuleBase& jump = JumpModule();
    jump._forceMode = engine::ForceMode2D::Impulse;
    jump.Power = data._jump.Power;
    jump.Angle = data._jump.Angle;

    Car2DWeaponModuleBase& weapon = WeaponModule();
    Barrel& rockets = weapon._Barrel();
    rockets.Restore = true;
    weapon.Distance = data._rockets.Distance;
    rockets.MaxValue = data._rockets.MaxValue;
    rockets.Value(data._rockets.Value);
    weapon.StartPower = data._rockets.StartPower;
    weapon.PauseTime = data._rockets.PauseTime;
    rockets.RestoreTime = data._rockets.PauseTime;

    const auto& r = data._rockets._Rocket;
    RocketsPool& pool = RocketsPool::instance();
    pool.Init(r.FlyTime, r.AngularSpeed, r.Speed, r.dmg, r.force, r.radius, r.Name, gameObject().name());
    pool.UpdateModuleValues(r.dmg, gameObject().name());

    RestoreHealthVelue = data._boosters.RestoreHealthValue;
    berserkerTimeValue = data._boosters.BerserkerTimeValue;
}

void CarController::UpdateCarSettings(int activeCar, const Progress::CarUpgrades& _Car) {
    const auto curves = Config::Load<CarData>("CarSettings_" + std::to_string(activeCar));
    if (_Car.armorActLev > 0) {
        HealthModule().UpdateModuleValue(AtLevel(curves.Health, _Car.armorActLev));
        ChangeSkin(_Car.armorActLev, "HullUpgrades");
        ChangeSkin(_Car.armorActLev, "WheelsUpgrades");
    }
    if (_Car.rechargerActLev > 0) {
        const float reload = AtLevel(curves.Reloader, _Car.rechargerActLev);
        WeaponModule().PauseTime = reload;
        WeaponModule()._Barrel().RestoreTime = reload;
        ChangeSkin(_Car.rechargerActLev, "RechargerUpgrades");
    }
    if (_Car.ramActLev > 0) {
        RamCoefficient = AtLevel(curves.Ram, _Car.ramActLev);
        ChangeSkin(_Car.ramActLev, "RamUpgrades");
    }
    if (_Car.launcherActLev > 0) {
        RocketsPool::instance().UpdateModuleValues(AtLevel(curves.Launcher, _Car.launcherActLev), gameObject().name());
        ChangeSkin(_Car.launcherActLev, "LauncherUpgrades");
    }
}

void CarController::Enabled(bool value) {
    Car2DController::Enabled(value);
    if (value) Audio::PlayAction(startAction);
    Break(!value);
}

void CarController::EnableSuspension(bool enable) { SuspensionModule().moduleEnabled(enable); }

void CarController::Awake() {
    enemyTargets_ = engine::Physics2D::GetMask({"Enemy", "OnlyWheezbangs"});
    objectTargets_ = engine::Physics2D::GetMask({"Object"});
}

void CarController::FixedUpdate() {
    // Steered and driven on the physics step: torque applied per frame would grow with the frame rate.
    if (engine::Rigidbody2D* hull = Body()) {
        const float angle = std::remainder(hull->transform().rotation(), 360.0f);
        const float q = std::sin(angle * 0.5f * engine::kDegToRad);
        Rotate(q > kNoseUpLimit ? -1.0f : q < kNoseDownLimit ? 1.0f : 0.0f);
    }
    if (engine::GameTime().timeScale != 0) Accelerate(1);
}

void CarController::Jump(bool) {
    if (!EnableControlls || !_enabled) return;
    Car2DPowerModuleBase& jump = JumpModule();
    if (!isFalling) {
        if (jumpNum > 0) return;
        if (jump.moduleEnabled()) {
            JumpPush();
            ++jumpNum;
            Audio::PlayAction(jumpAction);
        }
        isFalling = true;
        if (Raptor* beast = raptor.Get()) beast->SetJumpInfo(false);
    } else if (jumpNum <= 1 && jump.moduleEnabled()) {
        JumpPush();
        ++jumpNum;
        Audio::PlayAction(jumpAction);
    }
}

void CarController::JumpPush() {
    engine::Rigidbody2D* hull = Body();
    if (!hull) return;
    if (!raptor) hull->SetFreezeRotation(true);
    hull->SetVelocity({hull->velocity().x, 0});
    const float power = JumpModule().Power;
    for (const auto& ref : BodyRegitBodyes())
        if (engine::Rigidbody2D* b = ref.Get()) b->AddForce({0, power * b->mass()}, engine::ForceMode2D::Impulse);
}

void CarController::WheelContact() {
    if (!isFalling) return;
    if (!raptor)
        if (engine::Rigidbody2D* hull = Body()) hull->SetFreezeRotation(false);
    isFalling = false;
    if (Raptor* beast = raptor.Get()) beast->SetJumpInfo(true);
    jumpNum = 0;
    Audio::PlayAction(Audio::Action::OnCarLanding);
}

void CarController::FindTargets(engine::LayerMask mask) {
    Car2DWeaponModuleBase& weapon = WeaponModule();
    const engine::Vec2 from = ShootPoint->transform().position().xy();
    const float carX = transform().position().x;
    hitColliders.clear();
    engine::Physics2D::OverlapCircleAll(from, weapon.Distance, mask, hitColliders);
    for (engine::Collider2D* c : hitColliders) {
        engine::GameObject* target = &c->gameObject();
        if (target->transform().position().x <= carX) continue;
        const bool known = std::any_of(weapon.Targets.begin(), weapon.Targets.end(),
                                       [&](const auto& t) { return t.Get() == target; });
        if (!known) weapon.AddTarget(target);
    }
}

void CarController::Fire() {
    Car2DWeaponModuleBase& weapon = WeaponModule();
    if (!weapon.canShoot || !CanShoot || !_enabled) return;
    if (!ShootPoint) ShootPoint = &gameObject();
    weapon.Targets.clear();
    FindTargets(enemyTargets_);
    if (weapon.Targets.empty()) FindTargets(objectTargets_);
    engine::GameObject* target = weapon.Target();

    engine::GameObject* muzzle = ShootPoint.Get();
    const engine::Rigidbody2D* hull = Body();
    const float baseAngle = muzzle->parent() ? muzzle->parent()->transform().rotation() : 0.0f;
    for (int i = 0; static_cast<float>(i) < rocketsNumber; ++i) {
        IItemBase* rocket = RocketsPool::instance().GetRocket(gameObject());
        if (!rocket) continue;
        engine::GameObject* node = rocket->Node();
        rocket->SetBodySpeed(hull ? hull->velocity().x : 0.0f);
        node->transform().SetPosition(muzzle->transform().position());
        rocket->Go(target);
        node->transform().SetRotation(baseAngle + static_cast<float>(i) * kRocketSpread);
        Car2DController::Fire(node, muzzle->transform().position(), engine::Vec2{}, 0.0f);
        // The gauge only paces the bar: a shot the module refused still flies.
        node->SetActive(true);
        Pool::Animate(Pool::Particles::rocketSmoke, node);
        Audio::PlayAction(Audio::Action::OnLaunchRocket);
    }
    weapon.canShoot = false;
    saturating::AddTo(Progress::statistics().rocketsShot, 1);
}

Bar* CarController::RechargerBar() {
    if (Bar* bar = rechargerBar.Get()) return bar;
    auto& templates = engine::Engine::Get().templates();
    if (!templates.Has(Bar::kTemplateName)) return nullptr;
    engine::GameObject* made = templates.Instantiate(Bar::kTemplateName, &gameObject());
    Bar* bar = made ? made->GetComponent<Bar>() : nullptr;
    if (!bar) return nullptr;
    bar->Color(kRechargerColor);
    if (thisCar == kJetCar) {
        made->transform().SetLocalPosition({0, 3, 0});
    } else {
        bar->MovePoint = ShootPoint.Get();
        bar->Distance = {0, 2, 0};
    }
    rechargerBar = bar;
    return bar;
}

void CarController::WeaponChanged() {
    if (!_enabled) return;
    const Barrel& gauge = WeaponModule()._Barrel();
    if (Bar* bar = RechargerBar()) bar->Value(gauge.MaxValue > 0 ? gauge.Value() / gauge.MaxValue : 0.0f);
    OnWeaponChanged.Raise(gauge.Value());
}

void CarController::Wound(float value) {
    if (!HealthModule().moduleEnabled()) return;
    if (RestoredValue > 0) {
        RestoredValue += value;
        OnRefreshChanged.Raise(RestoredValue / kMaxRestored);
        if (RestoredValue >= 0) return;
        value = RestoredValue;
    }
    ChangeHealth(value - value / 100.0f * RamCoefficient);
}

void CarController::HealthChanged() {
    const Barrel& health = HealthModule()._Barrel();
    const float ratio = health.MaxValue > 0 ? health.Value() / health.MaxValue : 0.0f;
    OnHeathChanged.Raise(ratio);
    if (ratio <= 0) {
        OnDie.Raise();
        Death();
    }
}

void CarController::DamageHull(float damage) {
    if (!gameObject().activeInHierarchy()) return;
    ChangeSkin(damage < 30 ? 2 : damage < 60 ? 1 : 0, "HullDamage");
}

void CarController::Death() {
    Enabled(false);
    EndBoosterPeriods();
    gameObject().SetActive(false);
    Audio::PlayAction(Audio::Action::OnDestroyCar);
    OnTripleRocketsChange.Raise(0);
    OnBerserkerChanged.Raise(0);
    rocketsNumber = 1;
}

void CarController::EndBoosterPeriods() {
    Car2DEngineModuleBase& engineModule = EngineModule();
    Car2DSuspensionModuleBase& suspension = SuspensionModule();
    for (; berserkersRunning_ > 0; --berserkersRunning_) {
        engineModule.MaxSpeed /= kBerserkerSpeed;
        suspension.RotationAcceleration /= kBerserkerRotation;
    }
    if (snd_onBerzerk) snd_onBerzerk->Stop();
    if (engine::GameObject* effect = berserkEffect_.Get()) {
        effect->SetParent(nullptr, true);
        effect->SetActive(false);
    }
    IsBerserker = false;
    EnableControlls = true;
    IsTripleRokcets = false;
    tripleRocketsTime = 0;
}

void CarController::BossCollision(engine::GameObject* boss) {
    if (!HealthModule().moduleEnabled()) {
        if (boss) boss->SendMessage(kDeath);
        return;
    }
    if (engine::GameObject* driver = Player()) driver->SendMessage(kBossCollision, engine::MessageArg::Of(boss));
    OnDie.Raise();
    Death();
}

void CarController::Revive() {
    gameObject().SetActive(true);
    Barrel& health = HealthModule()._Barrel();
    health.Value(health.MaxValue);
    ChangeSkin(0, "HullDamage");
    if (Raptor* beast = raptor.Get()) {
        engine::Log::Info("Raptor rotation {}", beast->transform().localRotation());
        beast->transform().SetLocalRotation(0);
    }
}

void CarController::ChekcBoosters() {
    RestoreHealth();
    Berserker();
}

void CarController::RestoreHealth() {
    if (BestoreCharge <= 0) return;
    RestoredValue = std::clamp(RestoredValue + RestoreHealthVelue * static_cast<float>(BestoreCharge), 0.0f, kMaxRestored);
    OnRefreshChanged.Raise(RestoredValue / kMaxRestored);
    BestoreCharge = 0;
}

void CarController::Berserker() {
    if (BerserkerCharge <= 0 || IsTripleRokcets) return;
    StartRoutine(BerserkerRoutine(BerserkerCharge));
    BerserkerCharge = 0;
}

engine::Routine CarController::BerserkerRoutine(int charge) {
    const float total = berserkerTimeValue * static_cast<float>(charge);
    IsBerserker = true;
    ++berserkersRunning_;
    if (snd_onBerzerk) snd_onBerzerk->Stop();
    snd_onBerzerk = Audio::GetAction(Audio::Action::OnStartBerzerk);
    if (snd_onBerzerk) {
        if (!snd_onBerzerk->clips.empty()) snd_onBerzerk->clips.front().loop = true;
        snd_onBerzerk->InvokeAction();
    }
    engine::GameObject* effect = Pool::Animate(Pool::Objects::BerzerkEffect, transform().position());
    if (effect) {
        effect->SetParent(&gameObject(), true);
        effect->transform().SetLocalPosition({});
        effect->transform().SetLocalRotation(0);
        if (auto* aura = effect->GetComponent<BerserkerEffect>()) aura->Effect(total);
        berserkEffect_ = effect;
    }
    EnableControlls = false;
    EngineModule().MaxSpeed *= kBerserkerSpeed;
    SuspensionModule().RotationAcceleration *= kBerserkerRotation;

    for (float left = total; left > 0;) {
        left -= engine::GameTime().deltaTime;
        HealthModule().moduleEnabled(false);
        OnBerserkerChanged.Raise(total > 0 ? left / total : 0.0f);
        Magnet();
        co_await engine::WaitFrames{1};
    }

    IsBerserker = false;
    if (snd_onBerzerk) snd_onBerzerk->Stop();
    HealthModule().moduleEnabled(true);
    SuspensionModule().RotationAcceleration /= kBerserkerRotation;
    EngineModule().MaxSpeed /= kBerserkerSpeed;
    --berserkersRunning_;
    BerserkerCharge = 0;
    EnableControlls = true;
    if (effect && berserkEffect_ == effect) {
        effect->SetParent(nullptr, true);
        effect->SetActive(false);
        berserkEffect_.Reset();
    }
}

void CarController::Magnet() {
    if (_layerCast == -1) _layerCast = static_cast<int>(engine::Physics2D::GetMask({"Collectible"}).value);
    const engine::Vec2 car = transform().position().xy();
    const int found = engine::Physics2D::OverlapCircleNonAlloc(car, radius, colliders,
                                                              engine::LayerMask{static_cast<std::uint32_t>(_layerCast)});
    const float dt = engine::GameTime().deltaTime;
    for (int i = 0; i < found; ++i) {
        engine::Transform& t = colliders[static_cast<std::size_t>(i)]->transform();
        const engine::Vec2 at = t.position().xy();
        const float d = engine::Vec2::Distance(car, at);
        const float step = d > 0 ? std::clamp(dt * 60.0f / d, 0.0f, 1.0f) : 1.0f;
        t.SetPosition({at + (car - at) * step, 0});
    }
}

void CarController::TripleRockets() {
    if (IsBerserker) return;
    if (tripleRocketsTime <= 0)
        StartRoutine(TripleRocketsRoutine());
    else
        tripleRocketsTime = kTripleRocketsTime;
}

engine::Routine CarController::TripleRocketsRoutine() {
    IsTripleRokcets = true;
    rocketsNumber = 3;
    tripleRocketsTime = kTripleRocketsTime;
    while (tripleRocketsTime >= 0) {
        tripleRocketsTime -= engine::GameTime().deltaTime;
        OnTripleRocketsChange.Raise(tripleRocketsTime / kTripleRocketsTime);
        co_await engine::WaitFrames{1};
    }
    rocketsNumber = 1;
    IsTripleRokcets = false;
}

engine::GameObject* CarController::Player() {
    if (!_player) _player = gameObject().FindDescendant("Zor");
    return _player.Get();
}

engine::Rigidbody2D* CarController::Body() {
    if (!body) body = gameObject().GetComponent<engine::Rigidbody2D>();
    return body.Get();
}

const std::vector<engine::Ref<engine::Rigidbody2D>>& CarController::BodyRegitBodyes() {
    if (_bodyRegitBodyes.empty()) {
        scratchBodies_.clear();
        gameObject().GetComponentsInChildren(scratchBodies_, true);
        _bodyRegitBodyes.assign(scratchBodies_.begin(), scratchBodies_.end());
    }
    return _bodyRegitBodyes;
}

const std::vector<engine::Ref<engine::Rigidbody2D>>& CarController::WheelsRigitbodies() {
    if (!wheelsrigitbodyes.empty()) return wheelsrigitbodyes;
    std::vector<engine::CircleCollider2D*> circles;
    gameObject().GetComponentsInChildren(circles);
    for (engine::CircleCollider2D* circle : circles) {
        engine::GameObject& owner = circle->gameObject();
        if (!circle->enabled() || circle->isTrigger() || owner.CompareTag("Player")) continue;
        engine::Rigidbody2D* wheel = owner.GetComponentInParent<engine::Rigidbody2D>();
        if (!wheel) continue;
        const bool known = std::any_of(wheelsrigitbodyes.begin(), wheelsrigitbodyes.end(),
                                       [&](const auto& w) { return w.Get() == wheel; });
        if (!known) wheelsrigitbodyes.emplace_back(wheel);
    }
    return wheelsrigitbodyes;
}

void CarController::AddTarget(engine::GameObject* enemy) { WeaponModule().AddTarget(enemy); }

void CarController::OnMessage(engine::MessageId id, const engine::MessageArg& arg) {
    if (id == kWound) {
        if (const float* value = arg.As<float>()) Wound(*value);
    } else if (id == kBossCollision) {
        if (engine::GameObject* const* boss = arg.As<engine::GameObject*>()) BossCollision(*boss);
    } else if (id == kDeath) {
        Death();
    }
}

void CarController::OnDestroy() {
    if (snd_onBerzerk) snd_onBerzerk->Stop();
    OnDie.Clear();
    OnShoot.Clear();
    OnHeathChanged.Clear();
    OnWeaponChanged.Clear();
    OnRefreshChanged.Clear();
    OnBerserkerChanged.Clear();
    OnTripleRocketsChange.Clear();
}
