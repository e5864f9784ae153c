// What a marked object's death leaves behind: its scraps thrown from where it stood and, for the
// car, an explosion. The race's effect and scrap pools offer them; without them a death leaves
// nothing.
#pragma once

#include "engine/core/vector.h"

#include <span>
#include <string>

class IDeathEffects {
public:
    virtual ~IDeathEffects() = default;
    virtual void ThrowScraps(engine::Vec3 position, std::span<const std::string> names, float scale) = 0;
    virtual void Explode(engine::Vec3 position) = 0;

    // The running engine's effects; null while no pool offers them.
    static IDeathEffects* current();
};
