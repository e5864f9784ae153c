#include "race/tutorial_boosters.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "progress/progress.h"
#include "race/i_gui_booster_panel.h"

namespace {

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void TutorialBoosters::OnEnable() {
    const Progress::Tutorial& tutorial = Progress::tutorial();
    if (tutorial.isBoostersShown || !tutorial.isRaceShown || Progress::statistics().days < 2) {
        gameObject().SetActive(false);
        return;
    }
    // The gift is in the stock before the panel reads it.
    Progress::Game& game = Progress::game();
    ++game.boostBerserk;
    ++game.boostRepair;
    ++game.boostRevive;
    StartRoutine(Lesson());
}

bool TutorialBoosters::BoostersUsed() const {
    const Progress::Game& game = Progress::game();
    // More stock than a panel can take would hold GO back for good: a full block counts as used.
    const bool repair = game.boostRepair <= 0 || (panel && panel->restore.buyed);
    const bool berserker = game.boostBerserk <= 0 || (panel && panel->berserker.buyed);
    return repair && berserker;
}

engine::Routine TutorialBoosters::Lesson() {
    Show(block, true);
    co_await engine::WaitUntil{[this] { return objGO && objGO->activeInHierarchy(); }};
    Show(objGO, false);
    Progress::tutorial().isBoostersShown = true;
    Show(window, true);
    co_await engine::WaitUntil{[this] { return BoostersUsed(); }};
    Show(window, false);
    Show(block, false);
    Show(objGO, true);
    if (goAnim) goAnim->Play(IGUIBoosterPanel::kGoClip);
    gameObject().SetActive(false);
}
