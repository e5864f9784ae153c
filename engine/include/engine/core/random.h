// Seeds and random numbers. Every generator draws its seed from the engine's seed source,
// so a run with a fixed seed replays exactly.
#pragma once

#include <cstdint>

namespace engine {

// A small fast generator (xoshiro128**).
class Random {
public:
    explicit Random(std::uint32_t seed = 1);

    std::uint32_t NextUInt();
    // [0, 1)
    float Value();
    // [min, max) for integers; max <= min gives min.
    int Range(int min, int maxExclusive);
    // [min, max] for floats.
    float Range(float min, float max);

private:
    std::uint32_t s_[4];
};

class SeedSource {
public:
    explicit SeedSource(std::uint64_t seed = 0x5eed) { Reset(seed); }
    void Reset(std::uint64_t seed);
    std::uint32_t NextSeed();
    // The engine-wide generator for draws that need no generator of their own.
    Random& Shared() { return shared_; }
    std::uint64_t InitialSeed() const { return initial_; }

private:
    std::uint64_t initial_ = 0;
    std::uint64_t state_ = 0;
    Random shared_;
};

}  // namespace engine
