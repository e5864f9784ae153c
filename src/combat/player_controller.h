// The driver, Zor: rides in the car firing at whatever is in range, leaves it at authored places
// (or when it dies) to run on foot firing while the button is held, and gets back in further on.
// He carries the vehicle's health, weapon and skin modules on his own object.
#pragma once

#include "audio/audio.h"
#include "combat/driver_anim_parameters.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "vehicle/car2d_animator_skiner.h"
#include "vehicle/car2d_health_module_base.h"
#include "vehicle/car2d_weapon_module_base.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SliderJoint2D;
}  // namespace engine

class Bar;
class CarController;

class PlayerController : public engine::Component {
public:
    // The vehicle whose driver rides a beast and has his own sizes.
    static constexpr std::string_view kBeastCar = "Car_4";
    static constexpr float kFootScale = 1.5f;
    // The beast rider's own sizes, seated and on foot.
    static constexpr float kBeastRiderFootScale = 1.2f;
    // Below the driver's origin (his feet), the reach of the ground check.
    static constexpr float kGroundProbeDrop = 1.5f;
    static constexpr float kGroundProbeRadius = 3.25f;
    // Upward speed added each frame while something holds him back, units per second.
    static constexpr float kClimbBoost = 3;

    engine::Event<> OnDie, OnShoot, OnOutCar, OnInCar;
    // Health fraction 0 to 1.
    engine::Event<float> OnHeathChanged;
    // Shots left in the gauge.
    engine::Event<float> OnWeaponChanged;

    bool isDie = false;
    // The car's hull, once the car is found.
    engine::Ref<engine::Rigidbody2D> CarBody;
    // The muzzle; given by the gun.
    engine::Ref<engine::GameObject> ShootPoint;
    bool IsInCar = true;
    bool CanShoot = true;
    // The trigger is held; always while riding.
    bool isShooting = true;
    // Revived and not yet back in the car: takes no damage.
    bool IsRevived = false;
    // Key of his bullets in the rocket pool.
    std::string BuletName;
    bool grounded = false;
    // Units per second.
    float speed = 25;
    float jumpForce = 4;
    // Percent of incoming damage taken away.
    float ramCoefficient = 0;
    // Seconds between shots.
    float shootdelay = 0;
    // Seconds of reloading after an empty magazine on foot.
    float rechargeTime = 1;
    float rocketsNumber = 1;
    float storageCapacity = 5;
    float currentCapacity = 0;
    Audio::Action shootSound = Audio::Action::OnShootGun0;
    // Authored per vehicle's driver; kBeastCar selects the beast rider's sizes.
    std::string nameCar;

    void Init();
    // Start values: health, running, jumping, the gun of level 0 and his bullet storage.
    void PlayerSettings();
    // Clothes and the bought gun on top of the start values.
    void UpdatePlayerSettings();
    void ChangeSkin(int progres, std::string_view name);

    bool Enabled() const { return _enabled; }
    void Enabled(bool value);

    void InCar();
    void OutCar();
    // Whether the I and O keys' enter (true) or leave reaches the driver; the race sets it, so
    // that its replays keep these presses.
    std::function<bool(bool enter)> carKeyGate = [](bool) { return true; };
    void Jump();
    void Revive();
    void Death();
    // 1 when this death set a new best distance, else 0.
    void DeathAnim(float type);

    // value: negative.
    void Wound(float value);
    void BossCollision(engine::GameObject* boss);
    void HealthChanged();

    Car2DHealthModuleBase& HealthModule();
    Car2DWeaponModuleBase& WeaponModule();
    Car2DAnimatorSkiner& SkinerModule();
    // The car among the parents, looked up once; null for a driver made without one.
    CarController* Car();
    engine::Rigidbody2D* Body();
    engine::Animator* Anim();
    // The gun level 0 to 6 chosen by the last UpdatePlayerSettings.
    int gunLevel() const { return gunLevel_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override;

private:
    void Run();
    void Fire();
    void CollectTargets(Car2DWeaponModuleBase& weapon);
    // Takes a cartridge, or starts the reload when the magazine is empty; false then.
    bool TakeCartridge(Car2DWeaponModuleBase& weapon);
    void WeaponChanged();
    engine::SliderJoint2D* Joint();
    void SetAnimFlag(engine::AnimatorParameter DriverAnimParameters::*flag, bool value);
    void SetFootSize(bool onFoot);
    void RefitCollider();
    Bar* HealthBar();
    void ShowHealthBar(bool shown);
    void HealthBarValue(float ratio);
    bool IsBeastRider() const { return nameCar == kBeastCar; }
    bool RidesBeast();

    engine::Ref<Car2DHealthModuleBase> _healthmodule;
    engine::Ref<Car2DWeaponModuleBase> _bombmodule;
    engine::Ref<Car2DAnimatorSkiner> _skinerModule;
    engine::Ref<CarController> _car;
    bool carLookedUp_ = false;
    engine::Subscription carDied_;
    engine::Ref<engine::SliderJoint2D> _joint;
    engine::Ref<Bar> healthBar;
    engine::Ref<engine::Animator> _anim;
    DriverAnimParameters animParameters_;
    engine::Ref<engine::Rigidbody2D> _body;
    bool _enabled = false;
    // Per life: a second death before a revive raises nothing.
    bool dead_ = false;
    int gunLevel_ = 0;
    // Where he sits in the hull, taken when the car is found.
    engine::Vec3 seat_{};
    engine::LayerMask groundMask_{0u};
    engine::LayerMask targetMask_{0u};
    std::vector<engine::Collider2D*> scratch_;
};
