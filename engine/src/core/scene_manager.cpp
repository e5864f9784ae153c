/*
 * Registers scene builders by name and loads and unloads scenes. LoadScene and UnloadScene only
 * queue requests, which ProcessPending carries out later, so that the asking code can finish
 * before its own scene goes. Load removes the old scenes if the mode says so, adds the new one,
 * runs its builder and raises sceneLoaded. A separate persistent scene is left alone by loads and
 * emptied by UnloadAll.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Objects made before the first load live in an untitled scene, replaced by that load.
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

bool SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    if (HasScene(name)) {
        Log::Error("scene \"{}\" is registered twice; the first one is kept", name);
        return false;
    }
    // The position in this list is the scene's build index, so entries must keep their order.
    registered_.push_back({std::move(name), std::move(builder)});
    return true;
}

bool SceneManager::HasScene(std::string_view name) const { return BuildIndexOf(name) >= 0; }

std::vector<std::string_view> SceneManager::SceneNames() const {
    std::vector<std::string_view> names;
    names.reserve(registered_.size());
    for (const Registered& scene : registered_) names.push_back(scene.name);
    return names;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < registered_.size(); ++i)
        if (registered_[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("scene \"{}\" is not registered", name);
        return;
    }
    pending_.push_back({std::string(name), mode, false});
}

// The name isn't checked here; if no such scene is loaded when the request runs, it is ignored.
// The mode has no meaning for an unload.
void SceneManager::UnloadScene(std::string_view name) { pending_.push_back({std::string(name), LoadSceneMode::Additive, true}); }

Scene* SceneManager::FindLoaded(std::string_view name) const {
    for (auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Picks the scene for new objects. The one being built comes first, so a builder's objects land in
// it even when an additive load leaves another scene active. If no scene is loaded, an untitled
// one is made, so the result is never null.
Scene* SceneManager::TargetScene() {
    if (building_) return building_;
    if (active_) return active_;
    if (!loaded_.empty()) return loaded_.back().get();
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = loaded_.back().get();
    return active_;
}

void SceneManager::MoveToPersistent(GameObject* root) {
    Scene* from = root->scene();
    if (!from || from == persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](const auto& p) { return p.get() == root; });
    // Only a root can move; a child isn't in the list and stays where it is.
    if (it == from->roots_.end()) return;
    // Ownership moves over before the emptied entry is erased, so the object survives.
    persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root->AssignScene(persistent_.get());
}

void SceneManager::DestroyScene(Scene& scene) {
    Engine& engine = Engine::Get();
    // Newest roots first; each destroy removes its root from the list.
    while (!scene.roots_.empty()) engine.DestroyNow(scene.roots_.back().get());
}

// Runs at most 16 rounds, so scenes that keep loading each other can't hang the call; what is left
// waits for the next one.
void SceneManager::ProcessPending() {
    // Loads may queue further loads from their notification; those run in the same pass.
    for (std::size_t guard = 0; !pending_.empty() && guard < 16; ++guard) {
        std::vector<Pending> batch;
        // Taken out first, because Load may add to pending_ while the batch is being walked.
        batch.swap(pending_);
        for (const Pending& request : batch) Load(request);
    }
}

void SceneManager::Load(const Pending& request) {
    if (request.unload) {
        // If the scene is loaded more than once, the oldest goes.
        auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s->name() == request.name; });
        if (it == loaded_.end()) return;
        Scene* scene = it->get();
        DestroyScene(*scene);
        // Looked up again, since destroying objects may add scenes and make the iterator invalid.
        it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
        loaded_.erase(it);
        if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
        Log::Info("scene \"{}\" unloaded", request.name);
        return;
    }
    const int index = BuildIndexOf(request.name);
    if (index < 0) return;
    if (request.mode == LoadSceneMode::Single) {
        // Cleared first, so that TargetScene can't return a scene already freed during the loop.
        active_ = nullptr;
        while (!loaded_.empty()) {
            // The objects go while their scene still exists; only then is the scene dropped.
            DestroyScene(*loaded_.back());
            loaded_.pop_back();
        }
    }
    loaded_.push_back(std::make_unique<Scene>(request.name, index));
    Scene* scene = loaded_.back().get();
    // An additive load leaves the active scene as it is, unless there is none.
    if (request.mode == LoadSceneMode::Single || !active_) active_ = scene;

    Engine& engine = Engine::Get();
    Scene* outer = building_;
    building_ = scene;
    engine.BeginBuild();
    registered_[static_cast<std::size_t>(index)].builder(*scene);
    engine.EndBuild();
    building_ = outer;
    Log::Info("scene \"{}\" loaded", request.name);
    // Raised after building_ is restored, so objects made by a listener go to the usual target
    // scene.
    sceneLoaded.Raise(*scene, request.mode);
}

// Drops queued requests first, then empties the persistent scene last. That scene itself stays.
void SceneManager::UnloadAll() {
    pending_.clear();
    while (!loaded_.empty()) {
        DestroyScene(*loaded_.back());
        loaded_.pop_back();
    }
    active_ = nullptr;
    DestroyScene(*persistent_);
}

}  // namespace engine
