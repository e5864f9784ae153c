#include "vehicle/helicopter_script.h"

#include "audio/audio.h"
#include "combat/shared/pool.h"
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/flow/game.h"
#include "vehicle/car_controller.h"
#include "vehicle/ground_height.h"

namespace {

constexpr float kRayLength = 100;

}  // namespace

void HelicopterScript::PlaceOnGround() {
    const engine::Vec3 at = transform().position();
    transform().SetPosition({at.x, GroundHeightAt({at.x + kDropAhead, at.y}, kRayLength, ground_), 0});
}

void HelicopterScript::Awake() { ground_ = engine::Physics2D::GetMask({"Ground"}); }

void HelicopterScript::OnEnable() {
    PlaceOnGround();
    if (!car) car = dynamic_cast<CarController*>(Game::raceCar());
    CarController* c = car.Get();
    engine::GameObject* storage = CarStorage ? CarStorage.Get() : &gameObject();
    if (!c) return;
    c->gameObject().SetParent(storage, false);
    c->transform().SetLocalPosition({});
    c->transform().SetLocalRotation(0);
    Carry(*c, true);
    Audio::PlayAction(Audio::Action::OnStartRevive);
    if (auto* flight = gameObject().GetComponent<engine::Animation>(); flight && flight->Play(kFlightClip))
        StartRoutine(Flight());
}

engine::Routine HelicopterScript::Flight() {
    co_await engine::WaitSeconds{kDropTime};
    DropCar();
    co_await engine::WaitSeconds{kFlightTime - kDropTime};
    Disable();
}

// Carried, the car's bodies hang weightless where the helicopter takes them instead of falling
// out of it. They stay dynamic: joints between bodies without mass cannot be solved.
void HelicopterScript::Carry(CarController& c, bool carried) {
    const auto aboard = [&c](const engine::GameObject* o) {
        while (o && o != &c.gameObject()) o = o->parent();
        return o != nullptr;
    };
    // The driver, on foot by now, is not carried.
    for (const auto& ref : c.BodyRegitBodyes())
        if (engine::Rigidbody2D* body = ref.Get(); body && aboard(&body->gameObject())) {
            body->SetGravityScale(carried ? 0.0f : 1.0f);
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
}

void HelicopterScript::DropCar() {
    CarController* c = car.Get();
    if (!c) return;
    c->gameObject().SetParent(nullptr, true);
    Carry(*c, false);
    Pool::Animate(Pool::Objects::inCarTrigger, c->transform().position());
    c->Revive();
    c->EnableSuspension(true);
}

void HelicopterScript::Disable() { gameObject().SetActive(false); }
