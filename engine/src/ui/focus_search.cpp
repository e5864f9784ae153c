#include "engine/ui/focus_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Among those off line, distance across costs more than distance ahead.
constexpr float kGapWeight = 2.0f;
constexpr float kOffCentreWeight = 0.25f;

Vec2 StepVector(MoveDirection step) {
    switch (step) {
        case MoveDirection::Up: return {0, -1};
        case MoveDirection::Down: return {0, 1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        default: return {};
    }
}

}  // namespace

int FindInDirection(const Rect& from, std::span<const Rect> candidates, MoveDirection step) {
    const Vec2 d = StepVector(step);
    if (d.x == 0 && d.y == 0) return -1;
    const bool sideways = d.y == 0;  // a sideways step measures the vertical gap, and the other way round
    const Vec2 c = from.center();
    int best = -1;
    bool bestInLine = false;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Rect& r = candidates[i];
        const Vec2 v = r.center() - c;
        const float ahead = v.x * d.x + v.y * d.y;
        if (ahead <= 0.5f) continue;
        const float lo = sideways ? std::max(from.y, r.y) : std::max(from.x, r.x);
        const float hi = sideways ? std::min(from.y + from.height, r.y + r.height) : std::min(from.x + from.width, r.x + r.width);
        const float gap = std::max(0.0f, lo - hi);
        const bool inLine = gap <= 0.0f;
        // One in line (its span overlaps ours across the step) beats every one off line.
        if (bestInLine && !inLine) continue;
        const float score = ahead + kGapWeight * gap + kOffCentreWeight * std::fabs(sideways ? v.y : v.x);
        if ((inLine && !bestInLine) || score < bestScore) {
            bestScore = score;
            bestInLine = inLine;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ReadingOrder(std::span<const Rect> candidates, std::vector<int>& order) {
    order.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) order.push_back(static_cast<int>(i));
    auto at = [&](int i) -> const Rect& { return candidates[static_cast<std::size_t>(i)]; };
    // Ties fall back to the index: the same layout always reads the same way.
    auto by = [&](auto key) {
        return [&, key](int a, int b) { return key(at(a)) != key(at(b)) ? key(at(a)) < key(at(b)) : a < b; };
    };
    std::sort(order.begin(), order.end(), by([](const Rect& r) { return r.center().y; }));
    // Rows: each starts with the highest rectangle not yet placed.
    auto first = order.begin();
    while (first != order.end()) {
        const Rect& leader = at(*first);
        auto last = std::find_if(first + 1, order.end(), [&](int i) { return at(i).center().y > leader.y + leader.height; });
        std::sort(first, last, by([](const Rect& r) { return r.center().x; }));
        first = last;
    }
}

}  // namespace engine
