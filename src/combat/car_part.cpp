#include "combat/car_part.h"

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"

bool IsCarPart(const engine::GameObject& body) {
    for (const engine::GameObject* o = &body; o; o = o->parent())
        if (o->CompareTag("CarMain")) return true;
    return false;
}

bool IsCarBody(const engine::GameObject& body) {
    if (body.CompareTag("CarMain")) return true;
    if (body.CompareTag("Player")) return false;
    const auto* wheel = body.GetComponent<engine::CircleCollider2D>();
    return wheel && wheel->enabled() && !wheel->isTrigger() && IsCarPart(body);
}
