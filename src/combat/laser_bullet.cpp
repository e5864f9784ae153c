#include "combat/laser_bullet.h"

#include "combat/pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"

void LaserBullet::Awake() { _layerCast = engine::Physics2D::GetMask({"Ground", "Player", "Car"}); }

void LaserBullet::OnEnable() { previosPosition = transform().position(); }

void LaserBullet::Go(engine::GameObject* dir) {
    target = dir;
    localTime = item.flyTime;
}

void LaserBullet::Move() {
    // Its life counts in physics steps, once per frame.
    localTime -= engine::GameTime().fixedDeltaTime;
    if (localTime <= 0) {
        Explosion();
        return;
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + engine::Vec3(t.right() * (engine::GameTime().deltaTime * item.speed)));
    if (engine::GameObject* hit = LinecastHit(previosPosition, t.position(), _layerCast); hit && hit->activeInHierarchy()) {
        const float wound = -item.damage;
        hit->SendMessageUpwards(kWoundMessage, engine::MessageArg::Of(wound));
        Explosion();
    }
    previosPosition = t.position();
}

void LaserBullet::Explosion() {
    if (gameObject().isDestroyPending()) return;
    gameObject().SetActive(false);
    Pool::Animate(Pool::Particles::lasereffect, transform().position());
    ExplosionPush(transform().position().xy(), item.radius, item.force, hitColliders);
}
