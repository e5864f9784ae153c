// The boss of an encounter on screen: framed by the camera beside the driver, its strength on
// the HUD, for as long as it fights.
#include "combat/boss_controller.h"
#include "engine/core/game_object.h"
#include "race/gui_logic.h"
#include "race/race_logic.h"
#include "vehicle/car_follow.h"

void RaceLogic::ShowBoss(BossController* boss) {
    boss_ = boss;
    if (CarFollow* follow = CarFollow::instance()) follow->Frame(boss ? &boss->gameObject() : nullptr);
    if (GUILogic* gui = Gui()) gui->SetBossHealth(boss ? boss->Strength() : -1);
}

void RaceLogic::ShowBossStrength() {
    const BossController* boss = boss_.Get();
    if (!boss) return;
    if (GUILogic* gui = Gui()) gui->SetBossHealth(boss->Strength());
}
