// The age picker's wheel as keys and the pad see it: up and down step the age, Return confirms.
#pragma once

#include "engine/ui/selectable.h"

class AgeController;

class AgeWheel : public engine::Selectable {
public:
    AgeController* ages = nullptr;

    bool OnMove(engine::MoveDirection step) override;
    void OnSubmit() override;
};
