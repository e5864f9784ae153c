#include "meta/game_service_screen/achievement_list.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

float AchievementList::Range() const { return content ? std::max(0.0f, content->sizeDelta.y - viewHeight) : 0.0f; }

bool AchievementList::OnMove(engine::MoveDirection step) {
    if (!content || (step != engine::MoveDirection::Up && step != engine::MoveDirection::Down)) return false;
    engine::Vec2 at = content->anchoredPosition();
    // Snapped to whole rows, so that a drag before the keys leaves no half row on top.
    const float row = std::round(at.y / rowHeight);
    if (step == engine::MoveDirection::Up && row <= 0) return false;
    at.y = std::clamp((row + (step == engine::MoveDirection::Down ? 1 : -1)) * rowHeight, 0.0f, Range());
    content->SetAnchoredPosition(at);
    return true;
}
