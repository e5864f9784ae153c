// Named scenes: registered builders, loaded alone (replacing every loaded scene but the
// persistent one) or on top of the others, at the end of the frame, with a notification after each load.
#pragma once

#include "engine/core/event.h"
#include "engine/core/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Build index = order of registration. A second builder under one name is refused.
    bool RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    int BuildIndexOf(std::string_view name) const;
    // Every registered name, in build order; valid while no scene is registered.
    std::vector<std::string_view> SceneNames() const;

    // Queued; carried out in the scene-load phase at the end of this frame.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(std::string_view name);

    Scene* activeScene() const { return active_; }
    Scene* persistentScene() const { return persistent_.get(); }
    Scene* FindLoaded(std::string_view name) const;
    std::size_t loadedCount() const { return loaded_.size(); }
    Scene* loaded(std::size_t i) const { return loaded_[i].get(); }
    bool HasPendingLoads() const { return !pending_.empty(); }

    // Raised after every load with the scene and how it was loaded.
    Event<Scene&, LoadSceneMode> sceneLoaded;

    void MoveToPersistent(GameObject* root);

    // Carries out the queued loads and unloads (the engine calls it at the end of the frame).
    void ProcessPending();
    // Unloads everything, the persistent scene included (engine shutdown).
    void UnloadAll();

private:
    friend class GameObject;
    friend class Engine;

    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        bool unload;
    };
    void DestroyScene(Scene& scene);
    void Load(const Pending& request);
    // Where new objects go: the scene being built, else the active one.
    Scene* TargetScene();

    std::vector<Registered> registered_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace engine
