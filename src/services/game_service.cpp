#include "services/game_service.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"

GameService& GameService::Current() {
    if (GameService* replaced = engine::FindSingleton<GameService>()) return *replaced;
    return engine::OwnedSingleton<LocalGameService>();
}

void GameService::Replace(GameService* service) {
    engine::Singletons& singletons = engine::Engine::Get().singletons();
    if (service)
        singletons.Bind(service);
    else if (GameService* replaced = singletons.Find<GameService>())
        singletons.Unbind(replaced);
}

void LocalGameService::ReportAchievement(std::string_view id, double progress) {
    ++reports_;
    if (progress < 100.0) return;
    if (unlocked_.emplace(id).second) engine::Log::Info("achievement unlocked: {}", id);
}

void LocalGameService::ReportScore(std::string_view board, long long score) {
    ++reports_;
    scores_[std::string(board)] = score;
}

long long LocalGameService::LastScore(std::string_view board) const {
    auto it = scores_.find(board);
    return it == scores_.end() ? 0 : it->second;
}

void LocalGameService::ShowAchievements() { engine::Log::Info("achievements: {} unlocked this run", unlocked_.size()); }

void LocalGameService::ShowLeaderboards() { engine::Log::Info("leaderboards: {} boards reported this run", scores_.size()); }
