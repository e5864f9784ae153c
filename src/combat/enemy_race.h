// What enemies and the boss ask of the running race: kill rewards, the boss fight's revive
// window and the won campaign. The race controller registers itself while it runs; with no
// race registered the calls do nothing.
#pragma once

#include "level/collectible_item_type.h"

class BossController;

class IEnemyRace {
public:
    virtual ~IEnemyRace() = default;

    virtual void Collect(CollectibleItemType type, int amount) = 0;
    // A main boss fight starts or ends.
    virtual void SetMainBoss(bool fighting) = 0;
    // Opens or closes the revive window and re-checks the revive offer.
    virtual void SetCanRevive(bool can) = 0;
    // The main boss died: the race is won.
    virtual void EndGame() = 0;
    // The boss of an encounter arrives (to be kept in view, its strength shown), or goes (null).
    virtual void ShowBoss(BossController* boss) { (void)boss; }

    // The running engine's race; null when none is registered.
    static IEnemyRace* current();
};
