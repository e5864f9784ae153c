#include "combat/collectible_item.h"

#include "combat/car_part.h"
#include "combat/world_race.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"

void CollectibleItem::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.gameObject()); }

void CollectibleItem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::GameObject* other = collision.gameObject()) Touch(*other);
}

void CollectibleItem::Touch(engine::GameObject& other) {
    // The car and the driver reaching it in one step take it once.
    if (!gameObject().activeInHierarchy()) return;
    if (!IsCarPart(other) && !other.CompareTag("Player")) return;
    if (IWorldRace* race = IWorldRace::current()) race->Collect(objectType, amount);
    gameObject().SetActive(false);
    OnPickupEvent.Raise();
}
