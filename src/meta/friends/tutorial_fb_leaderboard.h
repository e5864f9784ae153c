// The first result window's hint at the friends' scores: the first log-in's reward, once. Shown
// once it is marked in the progress, and from then on it hides itself as soon as it is shown.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

class TutorialFBLeaderboard : public engine::Component {
public:
    // Set by the builder.
    engine::Text* rewardText = nullptr;

    void OnEnable() override;
};
