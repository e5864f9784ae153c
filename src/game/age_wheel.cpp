#include "game/age_wheel.h"

#include "engine/ui/button.h"
#include "game/age_controller.h"

bool AgeWheel::OnMove(engine::MoveDirection step) {
    if (!ages || (step != engine::MoveDirection::Up && step != engine::MoveDirection::Down)) return false;
    // Down the list the ages fall, as on the screen.
    ages->Step(step == engine::MoveDirection::Down ? 1 : -1);
    return true;
}

void AgeWheel::OnSubmit() {
    if (ages && ages->confirmButton) ages->confirmButton->Press();
}
