#include "race/tutorial_gui.h"

#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/ui/rect_transform.h"
#include "level/level_generator.h"
#include "progress/progress.h"
#include "race/tutorial_logic.h"

TutorialGUI* TutorialGUI::instance() { return engine::FindSingleton<TutorialGUI>(); }

void TutorialGUI::OnEnable() {
    engine::BindSingleton(this);
    Progress::Tutorial& tutorial = Progress::tutorial();
    if (tutorial.isRaceShown) return;
    tutorial.isRaceShown = true;
    TutorialLogic::OnGameTutorialStarted();
}

void TutorialGUI::OnDisable() {
    engine::UnbindSingleton(this);
    jumpMove_ = shootMove_ = {};
}

void TutorialGUI::TutorialJump(bool enable) {
    if (TutorialGUI* gui = instance()) gui->Move(gui->jump.Get(), enable, gui->jumpMove_);
}

void TutorialGUI::TutorialShoot(bool enable) {
    if (TutorialGUI* gui = instance()) gui->Move(gui->shoot.Get(), enable, gui->shootMove_);
}

void TutorialGUI::Move(engine::GameObject* hint, bool show, engine::RoutineId& running) {
    if (!show) ++countShown;
    if (!hint) return;
    // A hint dismissed while still rising starts sinking from where it is.
    if (running) StopRoutine(running);
    if (show) hint->SetActive(true);
    running = StartRoutine(Moving(hint, show));
}

engine::Routine TutorialGUI::Moving(engine::GameObject* hint, bool show) {
    engine::RectTransform& rect = engine::RectOf(*hint);
    const engine::Vec2 start = rect.anchoredPosition();
    const engine::AnimationCurve& curve = show ? curveShow : curveHide;
    const float direction = show ? kRise : -kRise;
    for (float p = 0; p < 1;) {
        p += kStep;
        rect.SetAnchoredPosition({start.x, start.y + curve.Evaluate(p) * direction});
        co_await engine::WaitFrames{1};
    }
    if (!show) hint->SetActive(false);
    if (countShown == 2) {
        LevelGenerator::SetLoopPattern(false);
        gameObject().SetActive(false);
    }
}
