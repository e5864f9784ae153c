// What the level's obstacles, pick-ups and trigger zones ask of the running race: pick-up
// rewards, the revive event and window, and the player's car; and what the driver tells it when he
// runs into or out of a house. The race controller registers itself while it runs; with no race
// registered pick-ups are still consumed and zones do nothing.
#pragma once

#include "engine/core/event.h"
#include "level/collectible_item_type.h"

namespace engine {
class GameObject;
}

class IWorldRace {
public:
    virtual ~IWorldRace() = default;

    virtual void Collect(CollectibleItemType type, int amount) = 0;
    // Raised when a revive happens; standing obstacles break on it.
    virtual engine::Event<>& ReviveEvent() = 0;
    // Opens or closes the revive window and re-checks the revive offer.
    virtual void SetCanRevive(bool can) = 0;
    virtual bool IsCarDead() const = 0;
    // The car's root object; null when the race has no car.
    virtual engine::GameObject* CarObject() const = 0;
    // The driver ran into a house (true) or out of it: kills on foot in between count as kills in the house.
    virtual void OnPlayerHouseState(bool RunIn) = 0;

    // The running engine's race; null when none is registered.
    static IWorldRace* current();
};
