#include "combat/laser_bullet.h"

#include "combat/shared/pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"

void LaserBullet::Awake() { _layerCast = engine::Physics2D::GetMask({"Ground", "Player", "Car"}); }

void LaserBullet::Move() {
    // Its life counts in physics steps, once per frame.
    localTime -= engine::GameTime().fixedDeltaTime;
    if (localTime <= 0) {
        Explosion();
        return;
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + engine::Vec3(t.right() * (engine::GameTime().deltaTime * item.speed)));
    if (engine::GameObject* hit = CrossedThisStep(); hit && hit->activeInHierarchy()) {
        const float wound = -item.damage;
        hit->SendMessageUpwards(kWoundMessage, engine::MessageArg::Of(wound));
        Explosion();
    }
}

void LaserBullet::Explosion() {
    if (!PutAway()) return;
    Pool::Animate(Pool::Particles::lasereffect, transform().position());
    PushAround();
}
