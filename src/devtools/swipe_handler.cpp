/*
 * Recognises a swipe of several fingers from one frame's touches at a time. Step first brings
 * allTouches up to date, then checks the number of fingers and how far each has moved from its
 * starting point. Those points outlast an event, so it is raised again on each further call while
 * the fingers stay that far away.
 */
#include "devtools/swipe_handler.h"

#include <algorithm>

void SwipeHandler::Step(const std::vector<engine::Touch>& touches, float screenHeight) {
    for (const engine::Touch& t : touches) {
        const auto known = std::find_if(allTouches.begin(), allTouches.end(),
                                        [&t](const auto& entry) { return entry.first == t.fingerId; });
        const bool lifted = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        if (lifted) {
            if (known != allTouches.end()) allTouches.erase(known);
        } else if (known == allTouches.end()) {
            // Stored only when the finger is first seen; later positions leave it alone, so the
            // whole way is measured.
            allTouches.emplace_back(t.fingerId, t.position);
        }
    }
    const int down = static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    }));
    // Exactly minTouchCount fingers must be down: with 3 asked for, a fourth blocks the gesture.
    if (static_cast<int>(allTouches.size()) < minTouchCount || down != minTouchCount) return;
    const float needed = kSwipeShare * screenHeight;
    // One finger short of the distance clears a flag: on a screen 720 high, each must move 216.
    bool allDown = true, allUp = true;
    for (const engine::Touch& t : touches) {
        const auto known = std::find_if(allTouches.begin(), allTouches.end(),
                                        [&t](const auto& entry) { return entry.first == t.fingerId; });
        // A finger lifted in this frame was erased above and has no say.
        if (known == allTouches.end()) continue;
        // Screen y grows upwards: a finger moving down loses height.
        const float moved = known->second.y - t.position.y;
        allDown = allDown && moved >= needed;
        allUp = allUp && -moved >= needed;
    }
    if (allDown)
        onShow.Raise();
    else if (allUp)
        onHide.Raise();
}
