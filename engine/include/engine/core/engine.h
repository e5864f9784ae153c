// The engine: owns everything it keeps while it runs (object slots, log route, time, clock,
// seeds, input, assets, preferences, texts, sound, drawing, physics, singletons, routines,
// templates and scenes), so all of it goes when it goes; and runs one frame at a time in a
// fixed order:
// input -> fixed steps (FixedUpdate, physics, contacts) -> Update -> routines -> LateUpdate
// -> render -> end of frame (end-of-frame waits, destroys, scene loads).
#pragma once

#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/object_registry.h"
#include "engine/core/random.h"
#include "engine/core/routines.h"
#include "engine/core/scene_manager.h"
#include "engine/core/singletons.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class EngineSystem;
class GameObject;
class Localization;
class PhysicsWorld;
class PreferenceStore;
class RenderWorld;
class SoundDevice;
struct PhysicsWorldDef;

// Everything the frame loop carries from one frame to the next about time: with it a run can go on
// from a moment as another run reached it (a replay starts where its race started).
struct FrameClock {
    Time time;
    double fixedAccumulator = 0;
    double lastRealTime = 0;
};

struct EngineConfig {
    // Null: a system clock for windowed runs.
    std::unique_ptr<Clock> clock;
    std::uint64_t seed = 0x5eed;
    bool headless = true;
    // False: log lines reach the sinks only, not stderr (benchmarks).
    bool consoleLog = true;
    std::vector<std::filesystem::path> assetRoots;  // empty: the default roots
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; there is one at a time. The only process-wide state the engine has.
    static Engine& Get();
    static bool Exists() { return current_ != nullptr; }

    ObjectRegistry& objects() { return objects_; }
    LogRoute& log() { return log_; }
    Time& time() { return time_; }
    Clock& clock() { return *clock_; }
    SeedSource& seeds() { return seeds_; }
    SceneManager& scenes() { return scenes_; }
    TemplateRegistry& templates() { return templates_; }
    Input& input() { return input_; }
    Application& application() { return application_; }
    Assets& assets() { return assets_; }
    Routines& routines() { return routines_; }
    Singletons& singletons() { return singletons_; }
    // In memory until a data folder is opened (engine::OpenPreferences).
    PreferenceStore& preferences() { return *preferences_; }
    Localization& localization() { return *localization_; }
    RenderWorld& render() { return *render_; }
    // Made on first use: silent when headless; otherwise the mixer, or after one warning the
    // silent device when no audio device opens.
    SoundDevice& sound();
    // Replaces the device (tests, a forced backend); the old one's voices are gone.
    void SetSound(std::unique_ptr<SoundDevice> device);
    // Null until made (PhysicsWorld::Get makes it with the defaults).
    PhysicsWorld* physics() const { return physics_.get(); }
    // The world, made while there is none (PhysicsWorld::Create checks).
    PhysicsWorld& CreatePhysics(const PhysicsWorldDef& def);

    // Not owned; remove before destroying.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    void RunFrame();
    // Polls the platform and draws the world as it stands, with no game time and no updates
    // (a paused replay still answers its keys).
    void RunHeldFrame();
    FrameClock frameClock() const { return {time_, fixedAccumulator_, lastRealTime_}; }
    // Between frames only.
    void RestoreFrameClock(const FrameClock& clock);
    // Raises the quit notice, then unloads every scene.
    void Shutdown();

    // While a build scope is open, Awake and OnEnable of new components wait for its end,
    // so a template or scene builder can set fields first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // True from the start of RunFrame to its end.
    bool inFrame() const { return inFrame_; }

    std::size_t componentCount() const { return components_.size() - freeComponentSlots_; }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void ActivateComponent(Component* c);  // Awake (once) then OnEnable, if live
    void DeactivateComponent(Component* c);
    void RunPendingStarts();
    void ProcessDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void CompactComponents();

    // The live, started components whose class may do something in one per-frame call, in the
    // order they were registered. An entry stays (its component null) while its component is
    // not live, so that coming back costs no shift; the nulls go at the end of the frame.
    struct HookEntry {
        std::uint64_t order;
        Component* component;
    };
    struct HookList {
        std::vector<HookEntry> items;
        std::size_t free = 0;
    };
    template <typename Call>
    void RunHook(std::size_t hook, Call call);
    void JoinHooks(Component* c);   // it became live and started
    void LeaveHooks(Component* c);  // it is no longer live

    static inline Engine* current_ = nullptr;

    // First made, last gone: every object's destructor gives its slot back.
    ObjectRegistry objects_;
    LogRoute log_;
    std::unique_ptr<Clock> clock_;
    Time time_;
    SeedSource seeds_;
    Input input_;
    Application application_;
    Assets assets_;
    Routines routines_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<RenderWorld> render_;
    std::unique_ptr<SoundDevice> sound_;
    std::unique_ptr<PhysicsWorld> physics_;
    Singletons singletons_;
    TemplateRegistry templates_;
    SceneManager scenes_;
    std::vector<EngineSystem*> systems_;

    std::vector<Component*> components_;  // null where destroyed; compacted at the end of the frame
    std::size_t freeComponentSlots_ = 0;
    HookList hooks_[3];  // by Component::Hook
    std::uint64_t nextOrder_ = 1;
    // The list a pass is running and the pass's place in it: an entry made before that place
    // moves the place on.
    std::size_t passHook_ = 3;
    std::size_t passIndex_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingActivation_;
    // Handles: a queued object may be freed with its scene before the queue is processed.
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<ObjectHandle> componentDestroyQueue_;
    std::vector<ObjectHandle> destroying_;
    double lastRealTime_ = 0;
    double fixedAccumulator_ = 0;
    int buildDepth_ = 0;
    bool shutDown_ = false;
    bool inFrame_ = false;
};

// Shorthands for the running engine.
inline Time& GameTime() { return Engine::Get().time(); }

}  // namespace engine
