#include "vehicle/raptor.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "vehicle/car_controller.h"

#include <cmath>

void Raptor::OnEnable() {
    if (!car) car = gameObject().GetComponentInParent<CarController>();
    if (!zor)
        if (CarController* c = car.Get()) zor = c->Player();
    if (engine::GameObject* rider = zor.Get())
        if (auto* riderBody = rider->GetComponent<engine::Rigidbody2D>()) riderBody->SetFreezeRotation(true);
    if (engine::Animator* a = Driven()) a->SetBool(landed_, true);
    if (CarController* c = car.Get()) {
        if (engine::Rigidbody2D* hull = c->Body()) hull->SetFreezeRotation(true);
        c->raptor = this;
        onDie_ = c->OnDie.Subscribe([] {});
    }
}

void Raptor::OnDisable() { onDie_.End(); }

engine::Animator* Raptor::Driven() {
    engine::Animator* a = animator.Get();
    if (a && !(bound_ == animator)) {
        landed_ = a->Parameter("Landed");
        velocityY_ = a->Parameter("VelocityY");
        speed_ = a->Parameter("Speed");
        bound_ = animator;
    }
    return a;
}

void Raptor::Update() {
    engine::Animator* a = Driven();
    CarController* c = car.Get();
    if (!a || !c) return;
    if (engine::Rigidbody2D* hull = c->Body()) {
        a->SetFloat(velocityY_, hull->velocity().y);
        a->SetFloat(speed_, std::fabs(hull->velocity().x));
    }
}

void Raptor::SetJumpInfo(bool isJumping) {
    if (engine::Animator* a = Driven()) a->SetBool(landed_, isJumping);
}
