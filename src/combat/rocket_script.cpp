#include "combat/rocket_script.h"

#include "audio/audio.h"
#include "combat/shared/pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"

#include <cmath>

void RocketScript::Awake() { _layerCast = engine::Physics2D::GetMask({"Ground", "OnlyWheezbangs", "Object", "Enemy"}); }

void RocketScript::Go(engine::GameObject* dir) {
    Projectile::Go(dir);
    Info.dmg = item.damage;
    Info._type = DamageInfo::Type::rocket;
    vectorToTarget = farPos;
}

void RocketScript::Move() {
    const float dt = engine::GameTime().deltaTime;
    localTime -= dt;
    if (localTime <= 0) {
        Explosion();
        return;
    }
    engine::Transform& t = transform();
    if (engine::GameObject* aim = target.Get(); aim && aim->activeInHierarchy())
        vectorToTarget = aim->transform().position() - t.position();

    const float heading = std::atan2(vectorToTarget.y, vectorToTarget.x) * engine::kRadToDeg;
    t.SetRotation(TurnToward(t.rotation(), heading, dt * item.angularSpeed));
    const float step = dt * (item.speed + item.bodySpeed) * (item.flyTime / localTime);
    t.SetPosition(t.position() + engine::Vec3(t.right() * step));

    if (engine::GameObject* hit = CrossedThisStep(); hit && hit->activeInHierarchy()) {
        hit->SendMessageUpwards(kAddDamageMessage, engine::MessageArg::Of(Info));
        Pool::Animate(Pool::Particles::rocketExplosion, t.position());
        Explosion();
    }
}

void RocketScript::Explosion() {
    if (!PutAway()) return;
    Audio::PlayAction(Audio::Action::OnRocketExplosion);
    PushAround({"Object", "CarMain"});
}
