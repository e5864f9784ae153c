/*
 * Applies cheats straight to the player's progress: a typical function changes the record it gets
 * from Progress and then calls Progress::Save. JumpToBossPattern instead edits the generator it is
 * given and only reads the progress, while TestNotification swaps a scheduled reminder together
 * with its filed id.
 */
#include "devtools/progress_cheats.h"

#include "engine/core/log.h"
#include "game/flow/string_extensions.h"
#include "level/level_generator.h"
#include "level/pattern_names.h"
#include "meta/daily_bonus/daily_view.h"
#include "progress/game_energy.h"
#include "progress/progress.h"
#include "services/local_notifications.h"

#include <algorithm>

namespace progress_cheats {
namespace {

constexpr int kTestChannel = 10;
constexpr int kTestSeconds = 10;
// Under the daily bonus's own name, so the next collection replaces it as it would its own.
constexpr const char* kDailyName = "daily";

}  // namespace

void AddCoins(int amount) {
    Progress::game().currency += amount;
    Progress::Save();
}

void AddCandy() {
    ++Progress::game().candy;
    Progress::Save();
}

void AddBooster(Booster booster) {
    Progress::Game& game = Progress::game();
    switch (booster) {
        case Booster::Berserk: ++game.boostBerserk; break;
        case Booster::Repair: ++game.boostRepair; break;
        case Booster::Revive: ++game.boostRevive; break;
    }
    Progress::Save();
}

void AddFuel(int amount) {
    GameEnergy::AddFuel(amount);
    Progress::Save();
}

void UnlockAll() {
    Progress::PremiumItems& premium = Progress::premium();
    premium.boughtItems.fill(true);
    Progress::PlayerUpgrades& player = Progress::Player();
    // The list holds plain pointers, so all five arrays must have the same type and size for this
    // loop to compile.
    for (auto* owned : {&player.bougthHats, &player.bougthJackets, &player.bougthStraps, &player.bougthPants,
                        &player.bougthShoes})
        owned->fill(true);
    Progress::Save();
}

void NextBossStage() {
    Progress::Game& game = Progress::game();
    // Stops at the last stage: 2 becomes 3, and 3 stays 3.
    game.bossLevel = std::min(kMaxBossLevel, game.bossLevel + 1);
    Progress::Save();
}

void EndCampaign() {
    Progress::game().tripIsEnded = true;
    Progress::Save();
}

bool JumpToBossPattern(LevelGenerator& generator) {
    if (generator.levelType != GameScene::Trip) return false;
    std::vector<std::string>& names = generator.levelNode.patternNames;
    // Boss patterns of stages already passed would be skipped; the jump goes to the one met next.
    int stage = generator.bossesSkipped;
    auto boss = names.begin();
    for (; boss != names.end(); ++boss) {
        if (!IsBossPattern(*boss)) continue;
        if (stage >= Progress::game().bossLevel) break;
        ++stage;
    }
    // Leaves before the first change, so a failed search keeps the generator as it was.
    if (boss == names.end()) return false;
    names.erase(names.begin(), boss);
    // The dropped names include the bosses still due to be skipped. Counting them as skipped keeps
    // the boss now in front from being taken for one of them; max never lowers a higher count.
    generator.bossesSkipped = std::max(generator.bossesSkipped, Progress::game().bossLevel);
    // Out of a looped tutorial, or the boss would never come.
    generator.patternIsLooped = false;
    return true;
}

void TestNotification() {
    Progress::Notifications& filed = Progress::notifications();
    // The old reminder is cancelled while its id is still filed, since Remove drops the entry that
    // leads to it.
    LocalNotifications::Clear(filed.GetNotificationId(kDailyName));
    filed.Remove(kDailyName);
    const int id = LocalNotifications::ScheduleLocalNotification(
        kTestChannel, DailyView::kReminderTitle, StringExtensions::Localize(DailyView::kReminderKey), kTestSeconds,
        true, false);
    filed.Add(id, kDailyName);
}

}  // namespace progress_cheats
