#include "combat/bullet.h"

#include "audio/audio.h"
#include "combat/shared/pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"

void Bullet::Awake() { _layerCast = engine::Physics2D::GetMask({"Ground", "OnlyWheezbangs", "Object", "Enemy"}); }

void Bullet::Go(engine::GameObject* dir) {
    Projectile::Go(dir);
    Info.dmg = item.damage;
    Info._type = DamageInfo::Type::bullet;
}

void Bullet::Move() {
    const float dt = engine::GameTime().deltaTime;
    localTime -= dt;
    if (localTime <= 0) {
        gameObject().SetActive(false);
        return;
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + engine::Vec3(t.right() * (dt * (item.speed + item.bodySpeed))));
    if (engine::GameObject* hit = CrossedThisStep()) {
        hit->SendMessageUpwards(kAddDamageMessage, engine::MessageArg::Of(Info));
        Pool::Animate(Pool::Particles::bulletHit, t.position());
        Explosion();
    }
}

void Bullet::Explosion() {
    if (!PutAway()) return;
    Audio::PlayAction(Audio::Action::OnBulletRicochet);
    PushAround();
}
