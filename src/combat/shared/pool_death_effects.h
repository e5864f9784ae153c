// A marked object's death effects as the pools make them: the scraps from the scrap pool, the
// explosion from the effect pool. Each pool offers it when it wakes; either may be missing.
#pragma once

#include "level/death_effects.h"

class PoolDeathEffects final : public IDeathEffects {
public:
    void ThrowScraps(engine::Vec3 position, std::span<const std::string> names, float scale) override;
    void Explode(engine::Vec3 position) override;

    // Makes them the running engine's death effects.
    static void Offer();
};
