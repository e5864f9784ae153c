// Turns a live authored pattern into its pattern record: ground from the colliding hill
// segments, nodes from the marked children, every list sorted by x and moved so that the first
// ground segment starts at (0, 0).
#pragma once

#include "level/game_node_pattern.h"

#include <optional>

class AuthoredPattern;

// None when a pattern that is not random has no colliding ground segment (nothing playable).
std::optional<GameNode::PatternNode> ExportPattern(AuthoredPattern& pattern);
