// Puts the first race's lesson into the HUD once the HUD and its controls are up: the hint over
// the jump button, the hint over the fire button, and the component that runs them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

class RaceTutorial : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine WaitForHud();
};

// Adds the lesson to the race being built when it is still pending.
void CreateRaceTutorial();
