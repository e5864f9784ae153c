// The readable source of the endless run's enemy rules ("endless_ais.txt"): which enemies may
// appear on which stretch, with their multipliers, and how far apart they stand.
#pragma once

#include "level/game_node_endless_ais.h"

#include <optional>
#include <string>
#include <string_view>

// Lines, stretches in thousands of distance units past the endless start:
//   enemy NAME FROM TO HEALTH DAMAGE   a candidate on the stretch FROM..TO
//   step TO SPACING                    enemies SPACING apart on patterns ending before TO
// Fails with "file:line: what is wrong" in `error`.
std::optional<GameNode::EndlessAIs> ParseEndlessAIs(std::string_view text, std::string_view fileName, std::string& error);
