// A pick-up of the level (coins, candy, boosters...): the car or the driver touching it reports
// its kind and amount to the race, and it leaves play.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "level/authored_behaviours.h"
#include "level/collectible_item_type.h"
#include "level/spawned_behaviours.h"

class CollectibleItem : public engine::Component, public ISpawnedCollectible, public IAuthoredCollectible {
public:
    using Type = CollectibleItemType;

    // Raised after it was taken and has left play.
    engine::Event<> OnPickupEvent;
    Type objectType = Type::Default;
    int amount = 0;

    void SetCollectible(Type type, int count) override {
        objectType = type;
        amount = count;
    }
    Type collectibleType() const override { return objectType; }
    int collectibleAmount() const override { return amount; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Touch(engine::GameObject& other);
};
