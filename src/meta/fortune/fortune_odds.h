// The fortune wheel's arithmetic: the weighted choice of a sector and the turn that stops the wheel
// on it. Plain functions, so that any table and any random number can be tried.
#pragma once

#include <cstdint>
#include <vector>

namespace fortune_odds {

int TotalWeight(const std::vector<std::uint8_t>& weights);

// The first sector whose running share of the total reaches `r` (0 to 1, both included); the last
// sector when none does before it. -1 for an empty table.
int ChooseSector(const std::vector<std::uint8_t>& weights, float r);

// The whole turn, in degrees, that brings the middle of sector `sector` of `sectors` (shifted by
// `jitter` half-sectors) under the pointer from the wheel angle `current`; `turns` is the extra
// whole turns (negative: backward). `zeroSectorAngle` is the wheel angle with sector 0's
// reference edge under the pointer.
float StopTurn(int sectors, int sector, float current, float zeroSectorAngle, float turns, float jitter);

// The change from one pointer angle to the next, taken the short way round (-180 to 180].
float AngleStep(float from, float to);

}  // namespace fortune_odds
