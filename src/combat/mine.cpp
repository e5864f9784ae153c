#include "combat/mine.h"

#include "combat/car_part.h"
#include "combat/shared/pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

void Mine::Move() {
    if (!gameObject().activeSelf()) return;
    // Its fuse counts in physics steps, once per frame.
    localTime -= engine::GameTime().fixedDeltaTime;
    if (localTime <= 0) Explosion();
}

void Mine::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::GameObject* other = collision.gameObject()) Touch(*other);
}

void Mine::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.gameObject()); }

void Mine::Touch(engine::GameObject& other) {
    // The car's wheels are the first of it to roll onto a mine.
    if (!gameObject().activeSelf() || !(IsCarPart(other) || other.CompareTag("Player"))) return;
    const float wound = -item.damage;
    other.SendMessageUpwards(kWoundMessage, engine::MessageArg::Of(wound));
    Explosion();
}

void Mine::Explosion() {
    if (!PutAway()) return;
    Pool::Animate(Pool::Particles::explosionBlue, transform().position());
    PushAround({"Object", "CarMain"});
}
