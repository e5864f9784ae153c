#include "combat/car_part.h"

#include "engine/core/game_object.h"

bool IsCarPart(const engine::GameObject& body) {
    for (const engine::GameObject* o = &body; o; o = o->parent())
        if (o->CompareTag("CarMain")) return true;
    return false;
}
