// What the enemy spawner needs of the race: the revive event and the driver. The race
// controller provides it; the level does not know the race controller itself.
#pragma once

#include "engine/core/event.h"

namespace engine {
class GameObject;
}

class IRaceEvents {
public:
    virtual ~IRaceEvents() = default;
    virtual engine::Event<>& ReviveEvent() = 0;
    // Null when the race has no driver.
    virtual engine::GameObject* Driver() const = 0;
};
