// Orders pattern records by x, ascending: positioned nodes by position.x, patterns by the x of
// their first ground segment. Equal keys compare equal, so the order among them is unspecified.
#pragma once

#include "level/game_node_pattern.h"
#include "level/x_node.h"

namespace GameNode {

struct PositionComparer {
    template <IXNode T>
    bool operator()(const T& a, const T& b) const {
        return a.Position().x < b.Position().x;
    }
    bool operator()(const PatternNode& a, const PatternNode& b) const { return StartX(a) < StartX(b); }

private:
    static float StartX(const PatternNode& p) { return p.grounds.empty() ? 0 : p.grounds.front().position.x; }
};

}  // namespace GameNode
