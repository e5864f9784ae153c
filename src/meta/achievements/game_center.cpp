/*
 * Forwards the game's achievement and leaderboard requests to the two managers, and decides which
 * tiers of a family a total has reached. Nothing is remembered here about what was already
 * unlocked.
 */
#include "meta/achievements/game_center.h"

#include "engine/core/singleton.h"
#include "meta/achievements/achievements_manager.h"
#include "meta/achievements/score_manager.h"
#include "services/game_service.h"

GameCenter& GameCenter::Instance() { return engine::OwnedSingleton<GameCenter>(); }

void GameCenter::Init() {
    ScoreManager::Init();
    AchievementsManager::Connect();
}

void GameCenter::ShowAchievements() { AchievementsManager::ShowAchievements(); }

void GameCenter::ShowLeaderBoards() { ScoreManager::ShowLeaderBoardsUI(); }

// Stops at the first tier out of reach, so the thresholds must rise. A total of 150 against 50,
// 500 and 5000 opens the first tier only.
void GameCenter::CheckFamily(std::span<const Achievement> tiers, long long n) {
    for (const Achievement& tier : tiers) {
        if (tier.threshold > n) return;
        AchievementsManager::OpenAchievement(tier.id);
    }
}

void GameCenter::SubmitScore(long long score) { ScoreManager::SubmitScore(LEADERBOARD_HIGHSCORES_ID, score); }

void GameCenter::SubmitDistance(long long distance) { ScoreManager::SubmitDistance(LEADERBOARD_DISTANCE_ID, distance); }

void GameCenter::ResetAllAchievements() { AchievementsManager::ResetAllAchievements(); }

void GameCenter::ResetAllLeaderboards() {
    ScoreManager::ResetScore(LEADERBOARD_HIGHSCORES_ID);
    ScoreManager::ResetDistance(LEADERBOARD_DISTANCE_ID);
}

// Goes straight to the service with the caller's value, while `OpenAchievement` reports a fixed
// 100.0.
void GameCenter::OpenAch(std::string_view id, double value) { GameService::Current().ReportAchievement(id, value); }
