// The enemies of an endless run, placed on each pattern by the endless rules instead of being
// taken from the pattern.
#pragma once

#include "engine/core/random.h"
#include "level/game_node.h"

#include <string>
#include <vector>

// The x distance between enemies on a pattern ending at maxX: the first rule whose stretch
// reaches that far, or 100 without one. Distances are measured from `endlessStartX`.
int EndlessEnemyStep(const GameNode::EndlessAIs& rules, float maxX, float endlessStartX);

// Enemies for a placed pattern (ground already in level coordinates), sorted by x, into `placed`
// (emptied first; its room is reused from pattern to pattern). At most one boss (a name in
// `bossNames`) per pattern.
void PlaceEndlessEnemies(const GameNode::EndlessAIs& rules, const std::vector<GameNode::GroundNode>& grounds,
                         const std::vector<std::string>& bossNames, float endlessStartX, engine::Random& random,
                         std::vector<GameNode::EnemyNode>& placed);
