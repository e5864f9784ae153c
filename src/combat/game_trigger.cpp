#include "combat/game_trigger.h"

#include "combat/world_race.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"

void GameTrigger::OnRevive() {
    if (IWorldRace* race = IWorldRace::current()) race->SetCanRevive(true);
}

void GameTrigger::OffRevive() {
    if (IWorldRace* race = IWorldRace::current()) race->SetCanRevive(false);
}

void GameTrigger::CarSpawn() {
    IWorldRace* race = IWorldRace::current();
    if (!race) return;
    if (race->IsCarDead()) {
        gameObject().SetTag("Untagged");
    } else {
        gameObject().SetTag("CarIn");
        car = race->CarObject();
        if (engine::GameObject* parked = car.Get()) {
            parked->transform().SetPosition(transform().position());
            parked->transform().SetRotation(0);
        }
    }
    OnRevive();
}

void GameTrigger::SetMethod(std::string_view method) {
    methodName = method;
    Resolve();
}

void GameTrigger::Resolve() {
    if (methodName.empty()) method_ = Method::None;
    else if (methodName == kCarSpawn) method_ = Method::CarSpawn;
    else if (methodName == kOnRevive) method_ = Method::OnRevive;
    else if (methodName == kOffRevive) method_ = Method::OffRevive;
    else method_ = Method::Unknown;
}

void GameTrigger::OnEnable() {
    Resolve();
    if (method_ == Method::Unknown) engine::Log::Warning("GameTrigger: no action named \"{}\"", methodName);
    if (method_ == Method::CarSpawn) StartRoutine(CarSpawnNextStep());
}

engine::Routine GameTrigger::CarSpawnNextStep() {
    co_await engine::WaitSeconds{0};
    CarSpawn();
}

void GameTrigger::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.gameObject()); }

void GameTrigger::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::GameObject* other = collision.gameObject()) Touch(*other);
}

void GameTrigger::Touch(engine::GameObject& other) {
    if (!other.CompareTag("CarMain") && !other.CompareTag("Player")) return;
    if (method_ == Method::OnRevive) OnRevive();
    else if (method_ == Method::OffRevive) OffRevive();
}
