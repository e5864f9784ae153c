/*
 * Makes repeatable pseudo-random numbers from a seed and hands out further seeds. SplitMix spreads
 * a seed over the state that NextUInt steps, and also drives SeedSource.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

Random::Random(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (auto& s : s_) s = static_cast<std::uint32_t>(SplitMix(x));
}

// This is the xoshiro128** step; the result comes from the state before it advances.
std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

// 24 bits fit a float exactly, so the result stays below 1.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Scales the draw instead of taking a remainder: for 0 to 10, a draw of 0x80000000 gives 5.
    // The 64-bit steps keep wide ranges from overflowing.
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32));
}

float Random::Range(float min, float max) {
    // The divisor is one less than in Value, so the top draw can reach max.
    return min + (max - min) * (static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f));
}

void SeedSource::Reset(std::uint64_t seed) {
    initial_ = seed;
    state_ = seed;
    // The shared generator uses up the first seed.
    shared_ = Random(NextSeed());
}

std::uint32_t SeedSource::NextSeed() { return static_cast<std::uint32_t>(SplitMix(state_) >> 16); }

}  // namespace engine
