// Every record of the pattern data format.
#pragma once

#include "level/game_node_collectible.h"
#include "level/game_node_collider.h"
#include "level/game_node_decor.h"
#include "level/game_node_endless_ais.h"
#include "level/game_node_enemy.h"
#include "level/game_node_extra_object.h"
#include "level/game_node_ground.h"
#include "level/game_node_level.h"
#include "level/game_node_object.h"
#include "level/game_node_pattern.h"
#include "level/game_node_scraps.h"
#include "level/game_node_sprite.h"
#include "level/game_node_trigger.h"
#include "level/position_comparer.h"
