// Shows the race's big thumb buttons only to a player who touched the screen this run, or who
// asked for them in the settings; hidden, they take no pointer and the screen's halves do.
#pragma once

#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
}

// On the object whose CanvasGroup holds the buttons.
class TouchButtons : public engine::Component {
public:
    bool shown() const { return shown_; }
    void Awake() override;
    void Update() override;

private:
    void Apply(bool show);

    engine::CanvasGroup* group_ = nullptr;
    bool shown_ = true;
};
