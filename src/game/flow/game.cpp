#include "game/flow/game.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/prefs/preferences.h"
#include "game/flow/desktop_config.h"
#include "game/flow/entrance_settings.h"
#include "game/flow/quit_game.h"
#include "meta/achievements/achievements_manager.h"
#include "meta/achievements/game_center.h"
#include "progress/price_config.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "services/analytics_manager.h"

bool Game::HasInstance() { return engine::FindSingleton<Game>() != nullptr; }

Game& Game::instance() {
    if (Game* existing = engine::FindSingleton<Game>()) return *existing;
    Game& game = engine::CreateSingleton<Game>("_gameManager", engine::SingletonLifetime::Process);
    game.achievementsLoaded_ = AchievementsManager::OnAchievementsLoaded.Subscribe([&game] { game.OnAchievementsLoaded(); });
    game.OnCreate();
    return game;
}

gameState Game::currentState() {
    const Game* game = engine::FindSingleton<Game>();
    return game ? game->p_currentState : gameState::None;
}

gameState Game::previousState() {
    const Game* game = engine::FindSingleton<Game>();
    return game ? game->p_previousState : gameState::None;
}

GameScene Game::CurrentScene() {
    const Game* game = engine::FindSingleton<Game>();
    return game ? game->p_currentScene : GameScene::None;
}

void Game::SetRaceCar(engine::Component* car, engine::Component* player) {
    Game& game = instance();
    game.raceCar_ = car;
    game.racePlayer_ = player;
}

engine::Component* Game::raceCar() {
    const Game* game = engine::FindSingleton<Game>();
    return game ? game->raceCar_.Get() : nullptr;
}

engine::Component* Game::racePlayer() {
    const Game* game = engine::FindSingleton<Game>();
    return game ? game->racePlayer_.Get() : nullptr;
}

void Game::Start() {
    engine::GameObject* checker = engine::GameObject::Create("_quitChecker");
    checker->AddComponent<QuitGame>();
    engine::DontDestroyOnLoad(checker);
    // The frame cap, the volumes and the back keys, as the player left them.
    DesktopConfig::instance().Apply();
}

void Game::OnAchievementsLoaded() {
    // Nothing else counts the days: the stored total follows the days played, today included.
    Progress::Statistics& statistics = Progress::statistics();
    statistics.totalDaysInGame = statistics.getTotalDaysInGame();
    GameCenter::Instance().CheckTimekiller(statistics.totalDaysInGame);
}

void Game::OnFbLogged(bool isLogged) {
    if (!isLogged) return;
    AnalyticsManagerPellwick::LogEvent("Facebook", "Login", CurrentScene() == GameScene::Menu ? "Main Menu" : "end of level", -1);
    engine::PreferenceStore& prefs = engine::Preferences();
    if (prefs.GetInt("fbFirstLogin", 0) != 0) return;
    prefs.SetInt("fbFirstLogin", 1);
    saturating::AddTo(Progress::game().currency, PriceConfig::instance().facebook.FirstLoginReward);
    Progress::Save();
}

void Game::OnStateChange(gameState gs) {
    Game& game = instance();
    const gameState old = game.p_currentState;
    if (gs == gameState::PrevState) {
        game.p_currentState = game.p_previousState;
        game.p_previousState = old;
    } else {
        game.p_currentState = gs;
        game.p_previousState = old;
    }

    switch (game.p_currentState) {
        case gameState::Preloader:
        case gameState::Menu:
        case gameState::Garage:
        case gameState::Race: TogglePause(false); break;
        case gameState::PausedRace:
        case gameState::PreRace:
        case gameState::Finish:
        case gameState::FinalComics: TogglePause(true); break;
        case gameState::Shop: engine::Log::Info("wtf?\?!"); break;
        default: break;
    }

    // The pause panel waits on the player: the window draws only what changes and sleeps between.
    engine::Engine::Get().application().idleRequested = game.p_currentState == gameState::PausedRace;
    OnGameStateChanged.Raise(gs == gameState::PrevState ? old : gs);
    PlayStateMusic(game.p_currentState);
}

void Game::PlayStateMusic(gameState state) {
    const bool audioPaused = Audio::paused() || Audio::pausedBackground();
    switch (state) {
        case gameState::Preloader: Audio::PlayAction(Audio::Action::OnPreloadMusic); break;
        case gameState::Menu: Audio::PlayAction(Audio::Action::OnMainMenuMusic); break;
        case gameState::Comics: Audio::PlayAction(Audio::Action::OnStartComixMusic); break;
        case gameState::Garage:
            if (audioPaused) {
                Audio::Resume();
                Audio::ResumeBackgroundMusic();
            }
            Audio::PlayAction(Audio::Action::OnGarageMusic);
            break;
        case gameState::Trip:
            switch (Progress::game().activeCar) {
                case 0: Audio::PlayAction(Audio::Action::OnGamePlayMusic); break;
                case 1: Audio::PlayAction(Audio::Action::OnGamePlayMusic2); break;
                case 2: Audio::PlayAction(Audio::Action::OnGamePlayMusic3); break;
                case 3:
                case 4:
                case 5: Audio::PlayAction(Audio::Action::OnGamePlayMusic4); break;
                default: break;
            }
            break;
        case gameState::PausedRace:
            Audio::Pause();
            Audio::PauseBackgroundMusic();
            break;
        case gameState::Race:
            if (audioPaused) {
                // Back from the pause: the car and driver were never stopped.
                Audio::Resume();
                Audio::ResumeBackgroundMusic();
                break;
            }
            if (engine::Component* car = raceCar()) car->SetEnabled(true);
            if (engine::Component* player = racePlayer()) player->SetEnabled(true);
            break;
        case gameState::Fortune: Audio::PlayAction(Audio::Action::OnFortuneGame); break;
        default: break;
    }
}

void Game::LoadLevel(GameScene scene) {
    Game& game = instance();
    game.p_currentScene = scene;
    GameScene toLoad = scene;
    if (scene == GameScene::Trip || scene == GameScene::TripEndless) {
        EntranceSettings::SetLevelType(scene);
        toLoad = GameScene::Trip;
        OnRaceRequested.Raise(scene);
    }
    game.LoadLevelByName(std::string(SceneName(toLoad)));
}

void Game::LoadLevelByName(const std::string& name) {
    p_LoadLevel(name);
    nextLev_ = name;
    if (name.find('_') == std::string::npos) OnStateChange(name);
}
