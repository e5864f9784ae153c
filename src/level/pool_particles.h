// The pooled particle effects by identifier; pattern records name the effect a breaking obstacle shows.
#pragma once

#include "engine/xml/xml_traits.h"

#include <span>

enum class PoolParticles {
    none = 0,
    rocketSmoke = 1,
    rocketExplosion = 2,
    rocketGroundExplosion = 3,
    bulletHit = 4,
    explosionRed = 5,
    smokePuff = 6,
    explosionBlue = 7,
    spikes = 8,
    lasereffect = 9,
};

inline constexpr engine::xml::EnumName<PoolParticles> kPoolParticlesNames[] = {
    {PoolParticles::none, "none"},
    {PoolParticles::rocketSmoke, "rocketSmoke"},
    {PoolParticles::rocketExplosion, "rocketExplosion"},
    {PoolParticles::rocketGroundExplosion, "rocketGroundExplosion"},
    {PoolParticles::bulletHit, "bulletHit"},
    {PoolParticles::explosionRed, "explosionRed"},
    {PoolParticles::smokePuff, "smokePuff"},
    {PoolParticles::explosionBlue, "explosionBlue"},
    {PoolParticles::spikes, "spikes"},
    {PoolParticles::lasereffect, "lasereffect"},
};

constexpr std::span<const engine::xml::EnumName<PoolParticles>> XmlEnumNames(PoolParticles) {
    return kPoolParticlesNames;
}
