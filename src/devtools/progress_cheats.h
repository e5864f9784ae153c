// What the cheat panel does to the player's progress and to a running race, apart from its
// windows, so that each effect can be tried alone. Every progress change is saved at once.
#pragma once

class LevelGenerator;

namespace progress_cheats {

inline constexpr int kCoins = 1000;
inline constexpr int kFuel = 10;
inline constexpr int kMaxBossLevel = 3;

enum class Booster { Berserk, Repair, Revive };

void AddCoins(int amount);
void AddCandy();
void AddBooster(Booster booster);
// Through the fuel store, which may go above its maximum and not below 0.
void AddFuel(int amount);
// Every premium item and every piece of clothing owned.
void UnlockAll();
// One more boss stage passed (up to the last), so the next race meets the next boss.
void NextBossStage();
// The campaign counts as completed: the garage's GO starts the endless run from now on.
void EndCampaign();
// The campaign race's next pattern becomes the boss pattern it would meet next: the names before
// it are dropped and the stages already passed no longer skip it. False (nothing changed) in an
// endless run or when no boss pattern is left.
bool JumpToBossPattern(LevelGenerator& generator);
// The daily-bonus reminder replaced by one on channel 10 that fires in 10 seconds.
void TestNotification();

}  // namespace progress_cheats
