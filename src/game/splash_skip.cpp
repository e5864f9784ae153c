#include "game/splash_skip.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/start_up_loader.h"
#include "progress/progress.h"
#include "ui/alpha_actor.h"

void SplashSkip::Awake() {
    // Start-up records the version on every start, so a stored one means the game ran here before.
    returning_ = !Progress::settings().Version.empty();
    if (!returning_ || !logo) return;
    logo->inTime = kShortIn;
    logo->stayTime = kShortStay;
    logo->outTime = kShortOut;
}

void SplashSkip::Update() {
    if (!returning_ || !loader || !logo) return;
    // Only once the consent and age steps are done: their questions take their own keys, and the
    // press that answered one is the answer's alone.
    const bool asked = asked_;
    asked_ = false;
    for (const engine::GameObject* q : questions) asked_ = asked_ || (q && q->activeInHierarchy());
    if (asked || asked_ || !loader->isActiveAndEnabled() || !loader->_pressed) return;
    if (!engine::Engine::Get().input().anyPressed()) return;
    logo->StopAllRoutines();
    loader->Skip();
    SetEnabled(false);
}
