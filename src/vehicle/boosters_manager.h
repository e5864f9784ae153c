// Counts the kills per kind of enemy across races and drops a booster on the road ahead of the
// car with the kill after each threshold.
#pragma once

#include "combat/shared/enemy_type.h"
#include "combat/shared/pool_objects.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/physics/physics_types.h"

class CarController;

class BoostersManager : public engine::Component {
public:
    // The scene's manager, or a new object "BoostersManager" carrying one.
    static BoostersManager& instance();
    // Null while there is none.
    static BoostersManager* current();

    engine::Ref<engine::GameObject> car;
    engine::Ref<CarController> carController;
    int MaxStaticEnemies = 30;
    int StaticEnemies = 0;
    int MaxMovingEnemies = 25;
    int MovingEnemies = 0;
    int MaxAnimalEnemies = 10;
    int AnimalEnemies = 0;
    int MaxFlyEnemies = 20;
    int FlyEnemies = 0;
    int MaxBossesEnemies = 0;
    int BossesEnemies = 0;
    // The drop point: this far ahead of the car and above the ground.
    engine::Vec2 DeltaPos{100, 25};

    void CheckNumbers(EnemyType type);
    engine::Vec3 CheckPosition();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CarController* Car();
    // The counter starts again only when the booster was dropped.
    void Count(int& counter, int max, bool always, PoolObjects booster);
    engine::LayerMask ground_{0u};
};
