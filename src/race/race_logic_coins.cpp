// The race's coin counters and what pick-ups and kill rewards do.
#include "audio/audio.h"
#include "combat/player_controller.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "race/gui_logic.h"
#include "race/race_logic.h"
#include "vehicle/car_controller.h"

void RaceLogic::SetCollectedCoins(int value) {
    const bool grew = value > collectedCoins_;
    collectedCoins_ = value;
    if (grew) RecountTotal();
}

void RaceLogic::SetEnemyKilledCoins(int value) {
    const bool grew = value > _enemmyKilledCoins;
    _enemmyKilledCoins = value;
    if (grew) RecountTotal();
}

void RaceLogic::SetDistanceCoins(int value) {
    const bool grew = value > distanceCoins_;
    distanceCoins_ = value;
    if (grew) RecountTotal();
}

void RaceLogic::RecountTotal() {
    allCoins_ = collectedCoins_ + _enemmyKilledCoins + distanceCoins_;
    if (GUILogic* gui = Gui()) gui->SetCurrencyValue(allCoins_);
}

void RaceLogic::Collect(CollectibleItemType cType, int cAmount) {
    // The race is settled: a rocket still in flight may kill on, but what it earns would show on
    // the result window without ever being paid.
    if (playerDead) return;
    Progress::Statistics& statistics = Progress::statistics();
    CarController* c = car.Get();
    switch (cType) {
        case CollectibleItemType::Coins:
            SetCollectedCoins(collectedCoins_ + cAmount);
            Audio::PlayAction(Audio::Action::OnCollectCoin);
            saturating::AddTo(statistics.coinsCollected, cAmount);
            GameCenter::Instance().CheckMagnat(statistics.coinsCollected);
            break;
        case CollectibleItemType::EnemyCoins:
            SetEnemyKilledCoins(_enemmyKilledCoins + cAmount);
            ++kills_;
            if (playerInHouse) {
                saturating::AddTo(statistics.killsInHouse, 1);
                GameCenter::Instance().CheckExplorer(statistics.killsInHouse);
            }
            break;
        case CollectibleItemType::RefreshHealth:
            FlyIcon(&GUILogic::SetRefresh);
            if (c) {
                ++c->BestoreCharge;
                c->RestoreHealth();
            }
            break;
        case CollectibleItemType::Berserker:
            FlyIcon(&GUILogic::SetBerserk);
            if (c) {
                ++c->BerserkerCharge;
                c->Berserker();
            }
            break;
        case CollectibleItemType::Candy:
            FlyIcon(&GUILogic::SetCoin);
            Audio::PlayAction(Audio::Action::OnCandy_Pickup);
            ++candyOnLevel;
            break;
        case CollectibleItemType::Flaffy:
            if (c) c->Break(true);
            break;
        case CollectibleItemType::TripleRocket:
            FlyIcon(&GUILogic::SetRockets);
            if (c) c->TripleRockets();
            break;
        case CollectibleItemType::Default:
        case CollectibleItemType::EnergyField: break;
    }
}
