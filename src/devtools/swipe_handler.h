// The debug panel's opening gesture: `minTouchCount` fingers down together, all moved down by 30 %
// of the screen's height, show it; all moved up by as much, hide it.
#pragma once

#include "engine/core/event.h"
#include "engine/core/input.h"
#include "engine/core/vector.h"

#include <utility>
#include <vector>

class SwipeHandler {
public:
    static constexpr float kSwipeShare = 0.3f;

    engine::Event<> onShow;
    engine::Event<> onHide;
    int minTouchCount = 3;
    // Each finger down with the point where it touched down.
    std::vector<std::pair<int, engine::Vec2>> allTouches;

    // One frame's fingers (screen pixels, y up) on a screen `screenHeight` pixels high.
    void Step(const std::vector<engine::Touch>& touches, float screenHeight);
};
