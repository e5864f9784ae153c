#include "game/flow/game_base.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

void GameBase::Awake() {
    sceneLoaded_ = engine::Engine::Get().scenes().sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene, scene.buildIndex()); });
}

void GameBase::p_LoadLevel(const std::string& nextLevel) {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    if (!scenes.HasScene(nextLevel)) {
        engine::Log::Error(nextLevel + " scene doesn't exists!");
        return;
    }
    SetNextScene(nextLevel);
    const std::string loading = preloaderSceneName();
    if (scenes.HasScene(loading)) {
        scenes.LoadScene(loading);
    } else {
        engine::Log::Error(loading + " scene doesn't exists!");
        scenes.LoadScene(nextLevel);
    }
}

void GameBase::OnSceneLoaded(engine::Scene& scene, int) {
    if (scene.name() == kLoadingSceneName) StartRoutine(LoadNextAtEndOfFrame());
}

engine::Routine GameBase::LoadNextAtEndOfFrame() {
    // The loading scene gets one whole frame on screen before the next one replaces it.
    co_await engine::WaitEndOfFrame{};
    engine::Engine::Get().scenes().LoadScene(nextScene());
}

bool GameBase::TogglePause(bool pause) {
    engine::Engine::Get().time().timeScale = pause ? 0.0f : 1.0f;
    return !pause;
}

bool GameBase::TogglePause() {
    float& scale = engine::Engine::Get().time().timeScale;
    if (scale == 0.0f) {
        scale = 1.0f;
        return false;
    }
    scale = 0.0f;
    return true;
}
