// The achievements list as keys and the pad see it: up and down scroll it a row at a time, and
// up from its top row hands the focus to the tabs above.
#pragma once

#include "engine/ui/selectable.h"

namespace engine {
class RectTransform;
}

class AchievementList : public engine::Selectable {
public:
    engine::RectTransform* content = nullptr;
    float rowHeight = 1;
    float viewHeight = 0;

    bool OnMove(engine::MoveDirection step) override;
    // The content's height beyond the view, 0 when it all shows.
    float Range() const;
};
