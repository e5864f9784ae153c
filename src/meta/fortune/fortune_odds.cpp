/*
 * Picks a sector by its share of the total weight and works out wheel angles in degrees, without
 * keeping any state.
 */
#include "meta/fortune/fortune_odds.h"

namespace fortune_odds {

int TotalWeight(const std::vector<std::uint8_t>& weights) {
    int total = 0;
    for (const std::uint8_t w : weights) total += w;
    return total;
}

int ChooseSector(const std::vector<std::uint8_t>& weights, float r) {
    if (weights.empty()) return -1;
    const int sum = TotalWeight(weights);
    // The -1 avoids dividing by zero: when all weights are 0 each share is 0, and any r above 0
    // gives the last sector.
    const float total = sum > 0 ? static_cast<float>(sum) : -1.0f;
    const int last = static_cast<int>(weights.size()) - 1;
    float running = 0;
    for (int i = 0; i < last; ++i) {
        running += static_cast<float>(weights[static_cast<std::size_t>(i)]) / total;
        if (running >= r) return i;
    }
    return last;
}

float StopTurn(int sectors, int sector, float current, float zeroSectorAngle, float turns, float jitter) {
    const float half = 180.0f / static_cast<float>(sectors);
    // With 8 sectors half is 22.5, so sector 2 from angle 0 with a zero angle of 22.5 turns 22.5 +
    // 90 - 22.5 = 90 degrees.
    return (zeroSectorAngle - current) + turns + 2 * half * static_cast<float>(sector) - half + jitter * half;
}

float AngleStep(float from, float to) {
    // From 170 to -170 the raw step is -340, which becomes 20.
    float step = to - from;
    while (step > 180) step -= 360;
    while (step <= -180) step += 360;
    return step;
}

}  // namespace fortune_odds
