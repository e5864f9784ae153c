#include "race/tutorial_revive.h"

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "progress/progress.h"

void TutorialRevive::Start() {
    if (Progress::statistics().days < 2 || Progress::tutorial().isReviveShown || !revive) {
        gameObject().SetActive(false);
        return;
    }
    StartRoutine(WaitForButton());
}

engine::Routine TutorialRevive::WaitForButton() {
    const auto offered = [this] { return revive->gameObject().activeInHierarchy() && revive->interactable(); };
    // A press while the button is still coming in takes the revive at once: freezing the game over
    // a button that is gone would hold it for good, so the lesson waits for another offer.
    do {
        co_await engine::WaitUntil{offered};
        co_await engine::WaitUntil{[this] { return !reviveAnim || !reviveAnim->isPlaying(); }};
    } while (!offered());
    click_ = revive->onClick.Subscribe([this] { Close(); });
    engine::GameTime().timeScale = 0;
    if (back) back->SetActive(true);
    if (window) window->SetActive(true);
    if (scope) scope->SetEnabled(true);
    animate = StartRoutine(Pulse());
}

engine::Routine TutorialRevive::Pulse() {
    engine::Transform& button = revive->gameObject().transform();
    const float start = button.localScale().x;
    float step = kPulseStep;
    for (;;) {
        co_await engine::WaitFrames{1};
        const engine::Vec2 scale = button.localScale();
        button.SetLocalScale({scale.x + step, scale.y + step});
        if (scale.x + step > kPulseGrowth * start) step = -kPulseStep;
        else if (scale.x + step < start) step = kPulseStep;
    }
}

void TutorialRevive::Close() {
    click_.End();
    StopRoutine(animate);
    Progress::tutorial().isReviveShown = true;
    engine::GameTime().timeScale = 1;
    if (back) back->SetActive(false);
    if (window) window->SetActive(false);
    if (scope) scope->SetEnabled(false);
}
