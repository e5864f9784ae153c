// The process-wide game manager: current and previous state, the time scale and music of each
// state, and screen changes through the loading scene.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/game_base.h"
#include "game/game_state.h"

#include <string>

class Game : public GameBase {
public:
    // Raised on every state change; for a PrevState request it carries the state left.
    static inline engine::Event<gameState> OnGameStateChanged;

    static void OnStateChange(gameState gs);
    static void LoadLevel(GameScene scene);

    static gameState currentState() { return p_currentState; }
    static void SetCurrentState(gameState gs) { p_currentState = gs; }
    static gameState previousState() { return p_previousState; }
    // The scene last asked for through LoadLevel: TripEndless for an endless run.
    static GameScene CurrentScene() { return p_currentScene; }

    // The race's car controller and driver, enabled when the race starts; the race controller sets them.
    static inline engine::Ref<engine::Component> raceCar;
    static inline engine::Ref<engine::Component> racePlayer;

    std::string preloaderSceneName() const override { return kLoadingSceneName; }
    void SetPreloaderSceneName(std::string name) override { ignoredPreloaderName_ = std::move(name); }
    void OnCreate() override { GameBase::OnCreate(); }
    using GameBase::OnStateChange;

    void Start() override;
    void OnDestroy() override;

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

    static inline gameState p_currentState = gameState::None;
    static inline gameState p_previousState = gameState::None;
    static inline GameScene p_currentScene = GameScene::None;
    static inline engine::Ref<Game> s_instance;

    std::string nextLev_;
    std::string ignoredPreloaderName_;
    engine::EventToken achievementsToken_ = 0;
};
