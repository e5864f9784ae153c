// Which of the five locations a race is held in, as the player goes: the campaign moves on a
// location with each boss encounter, the endless run takes them in turn from race to race.
#pragma once

#include "game/flow/game_state.h"

// bossLevel 0..3: the desert, the canyon, the ruined city, the night; a campaign won stays at night.
int CampaignLocation(int bossLevel);
// racesStarted counts every race start (the statistics' days): the five locations in turn.
int EndlessLocation(int racesStarted);
// The location of a race of this kind for the stored progress.
int LocationOfRace(GameScene type);
