// The first race's two hints over the HUD's jump and fire buttons. Each rises into view when
// shown and sinks away when dismissed; once both are gone the level stops looping its lesson stretch.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

class TutorialGUI : public engine::Component {
public:
    // Progress added per frame to a hint's rise or fall.
    static constexpr float kStep = 0.015f;
    // How far a hint rises or falls, in reference units.
    static constexpr float kRise = 200;

    // The active HUD's hints, or null.
    static TutorialGUI* instance();

    engine::Ref<engine::GameObject> jump, shoot;
    // Both over 0..1.
    engine::AnimationCurve curveShow, curveHide;
    // Hints dismissed so far.
    int countShown = 0;

    static void TutorialJump(bool enable);
    static void TutorialShoot(bool enable);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(engine::GameObject* hint, bool show, engine::RoutineId& running);
    engine::Routine Moving(engine::GameObject* hint, bool show);

    engine::RoutineId jumpMove_, shootMove_;
};
