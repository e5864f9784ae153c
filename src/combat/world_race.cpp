/*
 * Looks the race up afresh on each call, keeping no pointer.
 */
#include "combat/world_race.h"

#include "engine/core/singleton.h"

IWorldRace* IWorldRace::current() { return engine::FindSingleton<IWorldRace>(); }
