#include "vehicle/boosters_manager.h"

#include "combat/shared/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/physics/physics_2d.h"
#include "game/flow/game.h"
#include "progress/progress.h"
#include "vehicle/car_controller.h"
#include "vehicle/ground_height.h"

namespace {

constexpr float kRayLength = 300;

}  // namespace

BoostersManager& BoostersManager::instance() {
    return engine::FindOrCreateSingleton<BoostersManager>("BoostersManager", engine::SingletonLifetime::Scene);
}

BoostersManager* BoostersManager::current() { return engine::FindSingleton<BoostersManager>(); }

void BoostersManager::Awake() {
    engine::BindSingletonIfNone(this);
    ground_ = engine::Physics2D::GetMask({"Ground"});
}

void BoostersManager::OnEnable() {
    const auto& game = Progress::game();
    StaticEnemies = game.StaticEnemyesKilled;
    MovingEnemies = game.RuningEnemyesKilled;
    FlyEnemies = game.FlyingEnemyesKilled;
}

void BoostersManager::OnDisable() {
    auto& game = Progress::game();
    game.StaticEnemyesKilled = StaticEnemies;
    game.RuningEnemyesKilled = MovingEnemies;
    game.FlyingEnemyesKilled = FlyEnemies;
}

CarController* BoostersManager::Car() {
    if (!carController) carController = dynamic_cast<CarController*>(Game::raceCar());
    if (CarController* c = carController.Get(); c && !car) car = &c->gameObject();
    return carController.Get();
}

void BoostersManager::CheckNumbers(EnemyType type) {
    switch (type) {
        case EnemyType::flyEnemy:
            Count(FlyEnemies, MaxFlyEnemies, false, Pool::Objects::TripleRockets);
            break;
        case EnemyType::moveEnemy:
            Count(MovingEnemies, MaxMovingEnemies, false, Pool::Objects::BerzerkerBonus);
            break;
        case EnemyType::staticEnemy:
            Count(StaticEnemies, MaxStaticEnemies, true, Pool::Objects::RestoreBonus);
            break;
        default:
            break;
    }
}

void BoostersManager::Count(int& counter, int max, bool always, PoolObjects booster) {
    if (counter < max) {
        ++counter;
        return;
    }
    CarController* c = Car();
    if (!c || !c->Enabled()) return;
    if (!always && (c->IsBerserker || c->IsTripleRokcets)) return;
    Pool::Animate(booster, CheckPosition());
    counter = 0;
}

engine::Vec3 BoostersManager::CheckPosition() {
    CarController* c = Car();
    const float carX = c ? c->transform().position().x : transform().position().x;
    const float x = carX + DeltaPos.x;
    const float height = GroundHeightAt({x, transform().position().y}, kRayLength, ground_);
    return {x, height + DeltaPos.y, 0};
}
