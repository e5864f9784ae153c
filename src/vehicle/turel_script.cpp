#include "vehicle/turel_script.h"

#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "vehicle/car_controller.h"

void TurelScript::Awake() {
    CarController* car = gameObject().GetComponentInParent<CarController>();
    recoil_ = gameObject().GetComponent<engine::Animation>();
    if (!car) return;
    if (ShootPoint) car->ShootPoint = ShootPoint.Get();
    onShoot_ = car->OnShoot.Subscribe([this] {
        if (engine::Animation* clip = recoil_.Get()) clip->Play(kRecoilClip);
    });
}

void TurelScript::Reload() { Audio::PlayAction(Audio::Action::OnReloadRocket); }
