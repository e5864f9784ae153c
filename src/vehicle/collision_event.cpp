#include "vehicle/collision_event.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "vehicle/car_controller.h"

#include <cmath>

namespace {

// Smoke puffs per second at normal playback speed.
constexpr float kBaseRate = 12;

}  // namespace

void CollisionEvent::Awake() { groundLayer_ = engine::Physics2D::NameToLayer("Ground"); }

void CollisionEvent::Start() {
    if (!body) body = gameObject().GetComponentInParent<engine::Rigidbody2D>();
    if (!carController) carController = gameObject().GetComponentInParent<CarController>();
    auto& templates = engine::Engine::Get().templates();
    engine::Rigidbody2D* wheel = body.Get();
    if (particle || !wheel || !templates.Has(ParticlesName)) return;
    engine::GameObject* holder = wheel->gameObject().parent();
    engine::GameObject* smoke = templates.Instantiate(ParticlesName, holder);
    if (!smoke) return;
    smoke->transform().SetLocalPosition(wheel->gameObject().transform().localPosition());
    if (auto* system = smoke->GetComponentInChildren<engine::ParticleSystem>(true)) {
        system->SetSortingLayerName("Vehicles");
        system->sortingOrder = 40;
        system->Stop();
        particle = system;
    }
}

void CollisionEvent::OnEnable() {
    if (engine::ParticleSystem* smoke = particle.Get()) smoke->gameObject().SetActive(true);
}

void CollisionEvent::OnDisable() {
    if (engine::ParticleSystem* smoke = particle.Get()) smoke->gameObject().SetActive(false);
}

void CollisionEvent::Remember(const engine::Collision2D& c) {
    if (c.contactCount > 0) pos = c.contacts[0].point;
    col = kContactFrames;
}

void CollisionEvent::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (CarController* car = carController.Get()) car->WheelContact();
    Remember(c);
}

void CollisionEvent::OnCollisionStay2D(const engine::Collision2D& c) {
    Remember(c);
    const engine::GameObject* other = c.gameObject();
    if (other && other->layer() == groundLayer_)
        if (engine::ParticleSystem* smoke = particle.Get()) smoke->transform().SetPosition({pos, 0});
}

void CollisionEvent::Update() {
    --col;
    engine::ParticleSystem* smoke = particle.Get();
    const engine::Rigidbody2D* wheel = body.Get();
    if (!EnableParticels || !smoke || !wheel) return;
    speed = wheel->velocity().Length() / 10.0f * 1.35f + 1.0f;
    smoke->settings.rate = kBaseRate * speed;
    const bool emit = speed > 1.0f && col >= 0;
    if (emit && !smoke->isEmitting()) smoke->Play();
    if (!emit && smoke->isEmitting()) smoke->Stop();
}
