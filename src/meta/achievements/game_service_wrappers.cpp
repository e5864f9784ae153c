/*
 * Carries out both managers' calls on whatever `GameService::Current()` returns at that moment.
 * Only `Connect` keeps state: the flags that tell whether the service is there.
 */
#include "meta/achievements/achievements_manager.h"
#include "meta/achievements/score_manager.h"
#include "services/game_service.h"

void AchievementsManager::Connect() {
    isConnected = GameService::Current().Connect();
    // Both managers share one sign-in, so the flag is copied even when it failed.
    ScoreManager::isConnected = isConnected;
    if (!isConnected) return;
    OnGPConnected.Raise();
    // Set before the event, so its handlers already see the achievements as loaded. Handlers of
    // `OnGPConnected` run earlier, before this line.
    isAchsLoaded = true;
    OnAchievementsLoaded.Raise();
}

void AchievementsManager::ResetAllAchievements() { GameService::Current().ResetAchievements(); }

void AchievementsManager::ShowAchievements() { GameService::Current().ShowAchievements(); }

void AchievementsManager::OpenAchievement(std::string_view id) { GameService::Current().ReportAchievement(id, 100.0); }

void ScoreManager::ShowLeaderBoardsUI() { GameService::Current().ShowLeaderboards(); }

void ScoreManager::SubmitScore(std::string_view board, long long score) { GameService::Current().ReportScore(board, score); }

void ScoreManager::SubmitDistance(std::string_view board, long long distance) {
    GameService::Current().ReportScore(board, distance);
}

void ScoreManager::ResetScore(std::string_view board) { GameService::Current().ResetBoard(board); }
