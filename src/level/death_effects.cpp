#include "level/death_effects.h"

#include "engine/core/singleton.h"

IDeathEffects* IDeathEffects::current() { return engine::FindSingleton<IDeathEffects>(); }
