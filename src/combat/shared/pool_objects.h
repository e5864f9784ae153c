// The special pooled objects by identifier (revive helicopter, health bars, road boosters...).
#pragma once

enum class PoolObjects {
    none = 0,
    helicopter = 1,
    inCarTrigger = 2,
    BerzerkEffect = 3,
    Bar = 4,
    Flaffy = 5,
    BerzerkerBonus = 6,
    RestoreBonus = 7,
    TripleRockets = 8,
    EnergyField = 9,
};
