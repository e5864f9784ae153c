#include "combat/enemy_race.h"

#include "engine/core/singleton.h"

IEnemyRace* IEnemyRace::current() { return engine::FindSingleton<IEnemyRace>(); }
