// The race's one revive: the helicopter brings the car back, paid with a booster or with the coins.
#include "audio/audio.h"
#include "combat/player_controller.h"
#include "combat/shared/pool.h"
#include "race/gui_logic.h"
#include "race/race_logic.h"

void RaceLogic::SetRevive() {
    reviveEvent.Raise();
    Audio::Stop();
    PlayerController* p = player.Get();
    if (p) {
        Pool::Animate(Pool::Objects::helicopter, p->transform().position());
        p->gameObject().SetActive(true);
        p->Revive();
    }
    if (GUILogic* gui = Gui()) gui->SetReviveMenu(false, 0);
    Audio::PlayAction(Audio::Action::OnUseRevive);
    carDead = false;
    isRevived = true;
}

void RaceLogic::ForMeReviveDo() {
    enemyKilledCoinsMe = _enemmyKilledCoins;
    collectedCoinsMe = collectedCoins_;
    distanceCoinsMe = distanceCoins_;
    allCoinsMe = allCoins_;
}

void RaceLogic::ForMeRevivePosle() {
    // What the revive itself killed is not paid for.
    _enemmyKilledCoins = enemyKilledCoinsMe;
    collectedCoins_ = collectedCoinsMe;
    distanceCoins_ = distanceCoinsMe;
    RecountTotal();
}

void RaceLogic::BuyRevive() {
    if (const PlayerController* p = player.Get()) startPos = p->transform().position().xy();
    _enemmyKilledCoins = 0;
    collectedCoins_ = 0;
    distanceCoins_ = 0;
    RecountTotal();
}
