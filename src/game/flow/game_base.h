// Base of the game manager: loads screens through the loading scene and pauses time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/scene_manager.h"

#include <string>

class GameBase : public engine::Component {
public:
    static constexpr const char* kLoadingSceneName = "Preloader";

    virtual void OnCreate() {}
    virtual const std::string& nextScene() const { return nextScene_; }
    virtual void SetNextScene(std::string name) { nextScene_ = std::move(name); }
    virtual std::string preloaderSceneName() const { return preloaderSceneName_; }
    virtual void SetPreloaderSceneName(std::string name) { preloaderSceneName_ = std::move(name); }
    virtual void InitAll() {}
    // Loads the loading scene, which then loads `nextLevel` at the end of its first frame.
    virtual void p_LoadLevel(const std::string& nextLevel);
    virtual void OnStateChange(const std::string& /*state*/) {}
    // After every scene load.
    virtual void OnSceneLoaded(engine::Scene& scene, int buildIndex);

    // Time scale 0 when pausing, else 1; returns the opposite of `pause`.
    static bool TogglePause(bool pause);
    // 0 becomes 1 (false); anything else becomes 0 (true).
    static bool TogglePause();

    void Awake() override;

private:
    engine::Routine LoadNextAtEndOfFrame();

    std::string nextScene_;
    std::string preloaderSceneName_;
    engine::Subscription sceneLoaded_;
};
