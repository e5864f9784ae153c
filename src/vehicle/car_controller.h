// The player's vehicle: tuning and upgrades by vehicle index, self-driving with the tilt
// correction, jumps, rockets at the nearest target ahead, damage through the refill shield and
// the ram, and the timed boosters (berserker, triple rockets).
#pragma once

#include "audio/audio.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "level/spawned_behaviours.h"
#include "progress/progress.h"
#include "vehicle/car2d_controller.h"

#include <array>
#include <memory>
#include <vector>

class AudioAction;
class Bar;
class Raptor;

class CarController : public Car2DController, public IDeathEvents {
public:
    // The refill shield's ceiling; shown as a fraction of it.
    static constexpr float kMaxRestored = 600;
    static constexpr float kTripleRocketsTime = 15;
    static constexpr float kBerserkerSpeed = 2.2f;
    static constexpr float kBerserkerRotation = 2;
    // Spread between the rockets of one shot, degrees.
    static constexpr float kRocketSpread = 55;

    engine::Event<> OnDie, OnShoot;
    engine::Event<float> OnHeathChanged, OnWeaponChanged, OnRefreshChanged, OnBerserkerChanged, OnTripleRocketsChange;

    engine::Ref<Bar> rechargerBar;
    float RamCoefficient = 0;
    engine::Ref<engine::GameObject> _player;
    Audio::Action startAction = Audio::Action::None;
    Audio::Action jumpAction = Audio::Action::None;
    std::vector<engine::Ref<engine::Rigidbody2D>> wheelsrigitbodyes;
    engine::Ref<engine::Rigidbody2D> body;
    std::vector<engine::Ref<engine::Rigidbody2D>> _bodyRegitBodyes;
    int _layerCast = -1;
    bool EnableControlls = true;
    bool CanShoot = true;
    bool IsBerserker = false;
    bool IsTripleRokcets = false;
    engine::Ref<engine::GameObject> ShootPoint;
    int BestoreCharge = 0;
    int BerserkerCharge = 0;
    float RestoreHealthVelue = 100;
    float RestoredValue = 0;
    bool isFalling = false;
    int jumpNum = 0;
    std::vector<engine::Collider2D*> hitColliders;
    std::array<engine::Collider2D*, 20> colliders{};
    std::shared_ptr<AudioAction> snd_onBerzerk;
    float berserkerTimeValue = 0;
    float tripleRocketsTime = 0;
    float radius = 30;
    float rocketsNumber = 1;
    int thisCar = 0;
    engine::Ref<Raptor> raptor;

    void Init(int activeCar);
    void CarSettings(int activeCar);
    void UpdateCarSettings(int activeCar, const Progress::CarUpgrades& _Car);

    bool Enabled() const override { return _enabled; }
    void Enabled(bool value) override;
    void EnableSuspension(bool enable);

    void Jump(bool Use) override;
    using Car2DController::Fire;
    void Fire();

    // The vehicle's death, as its wreck marker hears it.
    engine::Event<>& deathEvent() override { return OnDie; }

    void Wound(float value);
    // A boss touched the car; `boss` is the enemy's node.
    void BossCollision(engine::GameObject* boss);
    void Death();
    void Revive();

    void ChekcBoosters();
    void RestoreHealth();
    void Berserker();
    void TripleRockets();

    void WheelContact();
    void HealthChanged();
    void DamageHull(float damage);

    // The driver "Zor" among the car's children; null when it has none.
    engine::GameObject* Player();
    engine::Rigidbody2D* Body();
    const std::vector<engine::Ref<engine::Rigidbody2D>>& BodyRegitBodyes();
    const std::vector<engine::Ref<engine::Rigidbody2D>>& WheelsRigitbodies();
    void AddTarget(engine::GameObject* enemy);

    void Awake() override;
    void FixedUpdate() override;
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override;
    void OnDestroy() override;

private:
    void WeaponChanged();
    void OnShootCallback() { OnShoot.Raise(); }
    void JumpPush();
    void FindTargets(engine::LayerMask mask);
    void Magnet();
    Bar* RechargerBar();
    // A death ends the running booster periods with the car, undoing what they raised.
    void EndBoosterPeriods();
    engine::Routine BerserkerRoutine(int charge);
    engine::Routine TripleRocketsRoutine();

    int berserkersRunning_ = 0;
    engine::Ref<engine::GameObject> berserkEffect_;
    std::vector<engine::Rigidbody2D*> scratchBodies_;
    // Rockets go for enemies first, then for obstacles.
    engine::LayerMask enemyTargets_{0u};
    engine::LayerMask objectTargets_{0u};
};
