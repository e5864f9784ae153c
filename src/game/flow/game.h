// The process-wide game manager: current and previous state, the time scale and music of each
// state, and screen changes through the loading scene.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/flow/game_base.h"
#include "game/flow/game_state.h"

#include <string>

class Game : public GameBase {
public:
    // Raised on every state change; for a PrevState request it carries the state left.
    static inline engine::Event<gameState> OnGameStateChanged;
    // Raised when a race is asked for (Trip or TripEndless), before its loading starts.
    static inline engine::Event<GameScene> OnRaceRequested;

    static void OnStateChange(gameState gs);
    static void LoadLevel(GameScene scene);

    // None while there is no manager.
    static gameState currentState();
    static void SetCurrentState(gameState gs) { instance().p_currentState = gs; }
    static gameState previousState();
    // The scene last asked for through LoadLevel: TripEndless for an endless run.
    static GameScene CurrentScene();

    // The race's car controller and driver, enabled when the race starts; the race controller sets them.
    static void SetRaceCar(engine::Component* car, engine::Component* player);
    // Null when gone, or while there is no manager.
    static engine::Component* raceCar();
    static engine::Component* racePlayer();

    std::string preloaderSceneName() const override { return kLoadingSceneName; }
    void SetPreloaderSceneName(std::string name) override { ignoredPreloaderName_ = std::move(name); }
    void OnCreate() override { GameBase::OnCreate(); }
    using GameBase::OnStateChange;

    void Start() override;

    // The last scene name passed to the name-based load.
    const std::string& nextLev() const { return nextLev_; }

    static bool HasInstance();

    // The days-in-game achievement, checked when the game service has loaded the achievements.
    void OnAchievementsLoaded();
    // A social-network login result: the first successful one pays the login reward once.
    void OnFbLogged(bool isLogged);

private:
    static Game& instance();
    void LoadLevelByName(const std::string& name);
    static void PlayStateMusic(gameState state);

    gameState p_currentState = gameState::None;
    gameState p_previousState = gameState::None;
    GameScene p_currentScene = GameScene::None;
    engine::Ref<engine::Component> raceCar_;
    engine::Ref<engine::Component> racePlayer_;

    std::string nextLev_;
    std::string ignoredPreloaderName_;
    engine::Subscription achievementsLoaded_;
};
