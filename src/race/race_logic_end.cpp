// How a race ends: the driver's death or the won campaign credits the race's coins, counts the
// statistics and the scores, and moves on after a short wait.
#include "combat/player_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/game.h"
#include "level/level_generator.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "race/gui_logic.h"
#include "race/race_logic.h"
#include "services/analytics_event.h"
#include "services/analytics_manager.h"
#include "vehicle/car_follow.h"

#include <string>

namespace {

namespace events = Vantiro::Analytics::AnalyticsEvent;
using events::progress::percent;

bool IsEndless() { return Game::CurrentScene() == GameScene::TripEndless; }

void LogProgress(percent p) {
    AnalyticsManager::LogEvent("progress", events::progress::getPercent(static_cast<int>(p)), {}, -1);
}

void LogProgressShare(float share) {
    if (share <= 0.25f) LogProgress(percent::p_0_25);
    else if (share <= 0.5f) LogProgress(percent::p_25_50);
    else if (share <= 0.75f) LogProgress(percent::p_50_75);
    else if (share <= 1.0f) LogProgress(percent::p_75_100);
}

}  // namespace

void RaceLogic::CountRideOrRun() {
    Progress::Statistics& statistics = Progress::statistics();
    const int stretch = saturating::FromReal(DriverX() - previousInOutPlayerPosition);
    if (playerIsInCar) {
        saturating::AddTo(statistics.distanceRide, stretch);
        GameCenter::Instance().CheckDriver(statistics.distanceRide);
    } else {
        saturating::AddTo(statistics.distanceRun, stretch);
    }
}

void RaceLogic::CreditCoins() {
    saturating::AddTo(Progress::game().currency, static_cast<long long>(collectedCoins_) + _enemmyKilledCoins + distanceCoins_);
    saturating::AddTo(Progress::game().candy, candyOnLevel);
}

int RaceLogic::SettleRace() {
    reviveShowed = false;
    CreditCoins();
    // The shown total keeps its highest value while the race runs; from here on it is what was paid.
    RecountTotal();
    CountRideOrRun();
    Progress::Statistics& statistics = Progress::statistics();
    statistics.distanceMaxReachedPrevious = statistics.distanceMaxReached;
    const int reached = static_cast<int>(LevelGenerator::DistanceWithoutBonusAndLoop(DriverX()));
    settlement_ = {collectedCoins_, _enemmyKilledCoins, distanceCoins_, reached};
    return reached;
}

void RaceLogic::SubmitScores(int distance) {
    Progress::Statistics& statistics = Progress::statistics();
    saturating::AddTo(statistics.highscoreLeaderboard, static_cast<long long>(collectedCoins_) + _enemmyKilledCoins + distanceCoins_);
    GameCenter::Instance().SubmitScore(statistics.highscoreLeaderboard);
    GameCenter::Instance().SubmitDistance(distance);
}

void RaceLogic::player_OnDie() {
    // The race is credited once, whatever raises the death again.
    if (playerDead) return;
    GUILogic* gui = Gui();
    if (gui) {
        gui->SetPauseBtnDisable();
        gui->SetReviveMenu(false, 0);
        gui->IsPlayerDie = true;
    }
    const int d = SettleRace();
    Progress::Statistics& statistics = Progress::statistics();
    int deathType = 0;
    if (d >= statistics.distanceMaxReached) {
        statistics.distanceMaxReached = d;
        deathType = 1;
    }
    if (PlayerController* p = player.Get()) p->DeathAnim(static_cast<float>(deathType));
    if (gui) gui->SetGameResultWindow(_enemmyKilledCoins, distanceCoins_, collectedCoins_, IsEndless(), -1);

    if (!leftTheLevel_) {
        saturating::AddTo(statistics.deathsCount, 1);
        GameCenter::Instance().CheckImpregnable(statistics.deathsCount);
    }
    playerDead = true;
    if (_finishPosition > 0) LogProgressShare(static_cast<float>(d) / _finishPosition);

    SubmitScores(d);
    AnalyticsManagerPellwick::LogEvent("Level Played", "Distance", std::to_string(d / 1000 * 1000), -1);

    // The coins are the player's now, even if the game is closed before the next screen.
    Progress::Save();
    // The result window takes the player on; without a HUD the race simply starts again.
    if (gui) return;
    Game::OnStateChange(gameState::Finish);
    StartRoutine(RestartAfterDeath());
}

void RaceLogic::EndGame() {
    if (playerDead) return;
    if (GUILogic* gui = Gui()) gui->IsPlayerDie = true;
    const int d = SettleRace();
    Progress::Statistics& statistics = Progress::statistics();
    if (d > statistics.distanceMaxReached) statistics.distanceMaxReached = d;

    StartRoutine(EndEvents());
    playerDead = true;
    SubmitScores(d);

    Progress::game().tripIsEnded = true;
    Progress::Save();
    LogProgress(percent::p_100);
    AnalyticsManager::LogEvent("days_to_win", events::days_to_win::days(statistics.days), {}, -1);
}

engine::Routine RaceLogic::EndEvents() {
    if (CarFollow* follow = CarFollow::instance()) follow->Stop();
    if (PlayerController* p = player.Get()) p->Enabled(false);
    co_await engine::WaitSeconds{kEndDelay};
    Game::OnStateChange(gameState::FinalComics);
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    const std::string_view comics = SceneName(GameScene::FinalComics);
    if (scenes.HasScene(comics)) {
        scenes.LoadScene(comics, engine::LoadSceneMode::Additive);
    } else {
        // The won race still ends on its result.
        engine::Log::Error(std::string(comics) + " scene doesn't exists!");
        ShowEndGame();
    }
}

void RaceLogic::ShowEndGame() {
    if (GUILogic* gui = Gui()) {
        gui->SetGameResultWindow(_enemmyKilledCoins, distanceCoins_, collectedCoins_, IsEndless(), 0);
        return;
    }
    StartRoutine(RestartAfterDeath());
}

// Without a HUD there is no result window: the race simply starts again.
engine::Routine RaceLogic::RestartAfterDeath() {
    co_await engine::WaitRealSeconds{kEndDelay};
    if (restart)
        restart();
    else
        Game::LoadLevel(IsEndless() ? GameScene::TripEndless : GameScene::Trip);
}
