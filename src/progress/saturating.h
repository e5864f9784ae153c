// The progress records' counters stay within int: a sum that would pass a bound stops at it,
// so that coins, kills or statistics near the maximum never wrap into negative numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace saturating {

inline constexpr long long kMin = std::numeric_limits<int>::min();
inline constexpr long long kMax = std::numeric_limits<int>::max();

constexpr int Add(int counter, long long amount) {
    // Both fit in 33 bits, so their sum cannot overflow a long long.
    amount = std::clamp(amount, -kMax * 4, kMax * 4);
    return static_cast<int>(std::clamp(static_cast<long long>(counter) + amount, kMin, kMax));
}

constexpr void AddTo(int& counter, long long amount) { counter = Add(counter, amount); }

// Truncated toward zero and held within int; not-a-number counts as 0.
inline int FromReal(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(kMin), static_cast<double>(kMax)));
}

}  // namespace saturating
