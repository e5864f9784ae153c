// The boosters lesson, in the first race that offers the booster panel: the player gets one
// repair, one berserker and one revive booster, and GO waits until the repair and the berserker
// have been put on the car.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class IGUIBoosterPanel;

class TutorialBoosters : public engine::Component {
public:
    // The lesson's text.
    engine::GameObject* window = nullptr;
    // Keeps the pointer off the rest of the HUD while the lesson runs.
    engine::GameObject* block = nullptr;
    // The booster panel's GO button, and its showing clip.
    engine::GameObject* objGO = nullptr;
    engine::Animation* goAnim = nullptr;
    // The panel whose blocks are filled; lets GO go once a block is full with stock still left.
    IGUIBoosterPanel* panel = nullptr;

    void OnEnable() override;

private:
    engine::Routine Lesson();
    bool BoostersUsed() const;
};
