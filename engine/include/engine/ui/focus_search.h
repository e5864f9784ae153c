// Where keyboard and gamepad focus goes among rectangles on the screen, in output pixels
// (origin top-left, y down).
#pragma once

#include "engine/ui/move_direction.h"
#include "engine/ui/rect.h"

#include <span>
#include <vector>

namespace engine {

// The index of the nearest candidate ahead of `from` in `step`: the nearest in line with it (its
// span across the step overlaps `from`'s), else the nearest off line; -1 when none lies that way.
int FindInDirection(const Rect& from, std::span<const Rect> candidates, MoveDirection step);

// Fills `order` with the candidates' indices in reading order: rows from the top, each row from
// the left; a rectangle whose centre lies within a row's first rectangle joins that row.
void ReadingOrder(std::span<const Rect> candidates, std::vector<int>& order);

}  // namespace engine
