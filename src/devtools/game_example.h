// The game manager of the developer test scenes: when a test scene starts it puts the game into
// the running race state, so that time runs and whatever asks for the race's state acts as in a
// race, even when the scene was reached from a paused or finished race through the cheat panel.
#pragma once

#include "engine/core/component.h"

class GameExample : public engine::Component {
public:
    void Start() override;
};
