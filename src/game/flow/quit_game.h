// The back key: in the menu a second press within 1.2 s quits; garage goes to the menu,
// the result screen to the garage; elsewhere it does nothing.
#pragma once

#include "engine/core/component.h"

class QuitGame : public engine::Component {
public:
    static constexpr float kConfirmWindow = 1.2f;
    static constexpr const char* kQuitQuestion = "Are you sure you want to quit the game?";

    void Update() override;
    bool isEscape() const { return isEscape_; }

private:
    engine::Routine ArmForConfirmation();

    bool isEscape_ = false;
};
