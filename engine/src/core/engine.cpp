/*
 * Owns the running engine's services and drives the game frame by frame. RunFrame sets the times,
 * runs starts, fixed steps, Update, routines and LateUpdate, renders, and then carries out
 * destroys and scene changes. A component is registered, woken and enabled, and joins the hook
 * lists, sorted by registration order, just before its Start. Leaving a list only nulls the entry,
 * so a pass can go on while callbacks disable or destroy components; CompactComponents closes the
 * gaps near the end of the frame.
 */
#include "engine/core/engine.h"

#include "engine/core/component.h"
#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_world.h"
#include "engine/sound/sound_output.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

namespace engine {

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>()),
      seeds_(config.seed),
      assets_(config.assetRoots.empty() ? Assets::DefaultRoots() : config.assetRoots),
      routines_(time_),
      preferences_(std::make_unique<PreferenceStore>()),
      localization_(std::make_unique<Localization>()),
      render_(std::make_unique<RenderWorld>()) {
    assert(!current_ && "only one engine runs at a time; destroy the old one first");
    current_ = this;
    application_.headless = config.headless;
    log_.consoleEnabled = config.consoleLog;
    // The first frame's delta is measured from here, not from the clock's zero.
    lastRealTime_ = clock_->RealTime();
    time_.realtimeSinceStartup = lastRealTime_;
}

Engine::~Engine() {
    // Comes before the services are released, so that OnDisable and OnDestroy callbacks can still
    // use them.
    Shutdown();
    // Torn down while still the running engine: what goes may still reach for it.
    singletons_.Clear();
    physics_.reset();
    sound_.reset();
    render_.reset();
    localization_.reset();
    preferences_.reset();
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "no engine is running");
    return *current_;
}

SoundDevice& Engine::sound() {
    if (!sound_) {
        // Opened on first use. A headless run, or one whose mixer can't be opened, gets a plain
        // SoundDevice, so callers have a device either way.
        if (!application_.headless) sound_ = OpenMixerDevice();
        if (!sound_) sound_ = std::make_unique<SoundDevice>();
    }
    return *sound_;
}

void Engine::SetSound(std::unique_ptr<SoundDevice> device) { sound_ = std::move(device); }

PhysicsWorld& Engine::CreatePhysics(const PhysicsWorldDef& def) {
    physics_.reset(new PhysicsWorld(def));
    return *physics_;
}

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::Shutdown() {
    // The destructor calls this too, so a second call must do nothing.
    if (shutDown_) return;
    shutDown_ = true;
    application_.RaiseQuit();
    scenes_.UnloadAll();
    ProcessDestroys();
    routines_.Clear();
}

namespace {

constexpr std::size_t kHookCount = 3;

}  // namespace

void Engine::RegisterComponent(Component* c) {
    static_assert(std::extent_v<decltype(hooks_)> == kHookCount && kHookCount == static_cast<std::size_t>(Component::Hook::Count));
    c->engineSlot_ = components_.size();
    // The numbers grow with each registration, which gives the hook lists their order and lets
    // HookPlace use a binary search.
    c->order_ = nextOrder_++;
    components_.push_back(c);
    // During a build the component only queues, so its Awake runs after the outermost build has
    // ended.
    if (buildDepth_ > 0)
        pendingActivation_.push_back(c);
    else
        ActivateComponent(c);
}

void Engine::UnregisterComponent(Component* c) {
    if (c->engineSlot_ < components_.size() && components_[c->engineSlot_] == c) {
        components_[c->engineSlot_] = nullptr;
        ++freeComponentSlots_;
    }
    LeaveHooks(c);
    // Nulled rather than erased, because RunPendingStarts may be walking this list by index.
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
    std::replace(pendingActivation_.begin(), pendingActivation_.end(), c, static_cast<Component*>(nullptr));
}

// Brings a component as far as its state allows: Awake once, when its object is first active, then
// OnEnable each time it goes live. Awake runs even if the component is disabled. Start is left to
// RunPendingStarts.
void Engine::ActivateComponent(Component* c) {
    if (c->destroyPending_ || !c->gameObject_->activeInHierarchy()) return;
    if (buildDepth_ > 0 && !c->awoken_ &&
        std::find(pendingActivation_.begin(), pendingActivation_.end(), c) != pendingActivation_.end())
        return;  // the build's end wakes it
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component or switched its object off.
        if (c->destroyPending_ || !c->gameObject_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->live_) {
        // Set before OnEnable, so that a nested call from the callback doesn't enable it twice.
        c->live_ = true;
        // Only a component that has already started joins here. A new one joins in
        // RunPendingStarts, so it gets no Update before its Start.
        if (c->started_) JoinHooks(c);
        c->OnEnable();
        if (!c->started_) pendingStart_.push_back(c);
    }
}

void Engine::DeactivateComponent(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    LeaveHooks(c);
    c->OnDisable();
}

void Engine::EndBuild() {
    assert(buildDepth_ > 0);
    // Builds nest, and only the end of the outermost one wakes components.
    if (--buildDepth_ > 0) return;
    while (!pendingActivation_.empty()) {
        std::vector<Component*> batch;
        // Swapped out first, because an Awake may run a build of its own, which fills and drains
        // pendingActivation_ again.
        batch.swap(pendingActivation_);
        for (Component* c : batch)
            if (c) ActivateComponent(c);
    }
}

void Engine::RunPendingStarts() {
    // Index loop: a Start may create components that start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // A component switched off before its Start is dropped here and queued anew when it goes
        // live. One toggled off and on may be queued twice; started_ skips the second entry.
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        JoinHooks(c);
        c->Start();
    }
    pendingStart_.clear();
}

namespace {

// The first entry of the list at or after a registration order.
template <typename Items>
auto HookPlace(Items& items, std::uint64_t order) {
    return std::lower_bound(items.begin(), items.end(), order, [](const auto& e, std::uint64_t o) { return e.order < o; });
}

}  // namespace

void Engine::JoinHooks(Component* c) {
    for (std::size_t h = 0; h < kHookCount; ++h) {
        if (c->emptyHooks_ & Component::HookBit(static_cast<Component::Hook>(h))) continue;
        HookList& list = hooks_[h];
        auto it = HookPlace(list.items, c->order_);
        // LeaveHooks keeps the order number in the emptied entry, so a returning component takes
        // its old place back unless the list was compacted meanwhile.
        if (it != list.items.end() && it->order == c->order_) {
            if (!it->component) --list.free;
            it->component = c;
            continue;
        }
        const auto place = static_cast<std::size_t>(it - list.items.begin());
        list.items.insert(it, {c->order_, c});
        // An insert at or before the running index pushes the current entry up by one, so the
        // index must follow. With the pass at 5 and an insert at 3, the current component moves to
        // 6 and would otherwise be called twice.
        if (passHook_ == h && place <= passIndex_) ++passIndex_;
    }
}

void Engine::LeaveHooks(Component* c) {
    for (HookList& list : hooks_) {
        auto it = HookPlace(list.items, c->order_);
        if (it != list.items.end() && it->component == c) {
            it->component = nullptr;
            ++list.free;
        }
    }
}

template <typename Call>
void Engine::RunHook(std::size_t hook, Call call) {
    const std::uint8_t bit = Component::HookBit(static_cast<Component::Hook>(hook));
    std::vector<HookEntry>& items = hooks_[hook].items;
    // Components registered during the pass wait for the next one; those that become live
    // during it are met if their place is still ahead, as the pass goes in registration order.
    const std::uint64_t limit = nextOrder_;
    passHook_ = hook;
    // If nextOrder_ is 10 when the pass begins, a component registered during it gets order 10 and
    // ends the loop. Entries are read by index because a call may insert into the list and move
    // its storage.
    for (passIndex_ = 0; passIndex_ < items.size() && items[passIndex_].order < limit; ++passIndex_) {
        Component* c = items[passIndex_].component;
        if (!c || !c->live_ || !c->started_ || c->destroyPending_) continue;
        call(c);
        // Still in its place means still live; the flag means the call was the empty default.
        if (items[passIndex_].component == c && (c->emptyHooks_ & bit)) {
            items[passIndex_].component = nullptr;
            ++hooks_[hook].free;
        }
    }
    // This value matches no hook, so JoinHooks leaves passIndex_ alone between passes.
    passHook_ = kHookCount;
}

void Engine::RunFrame() {
    inFrame_ = true;
    clock_->BeginFrame();
    const double now = clock_->RealTime();
    // A long stall counts as maximumDeltaTime at most, and a clock that runs backwards gives 0.
    // The time cut off is lost, as lastRealTime_ takes the true reading.
    const float unscaled = static_cast<float>(std::clamp(now - lastRealTime_, 0.0, static_cast<double>(time_.maximumDeltaTime)));
    lastRealTime_ = now;
    time_.realtimeSinceStartup = now;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.time += time_.deltaTime;

    time_.phase = FramePhase::Input;
    for (EngineSystem* s : systems_) s->BeginFrame();
    input_.BeginFrame();

    RunPendingStarts();
    time_.phase = FramePhase::BeforeUpdate;
    // By index: a button pressed here may make a system (the physics world).
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
    RunPendingStarts();

    // Physics runs on a fixed 0.02 s tick of game time, caught up by an accumulator.
    constexpr int kMaxStepsPerFrame = 8;
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    // The small margin keeps rounding from costing a step. With a 0.02 s tick, 0.05 s runs two
    // steps and leaves 0.01 s for the next frame.
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < kMaxStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.inFixedStep = true;
        time_.phase = FramePhase::FixedUpdate;
        // Code run in the step reads the tick as its deltaTime; the frame's own value is put back
        // afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        RunHook(static_cast<std::size_t>(Component::Hook::FixedUpdate), [](Component* c) { c->FixedUpdate(); });
        for (EngineSystem* s : systems_) s->FixedStep(time_.fixedDeltaTime);
        time_.deltaTime = frameDelta;
        time_.inFixedStep = false;
        RunPendingStarts();
    }
    // At the cap the remaining time is dropped, so a slow frame can't leave a backlog that slows
    // the next ones too. With a 0.02 s tick, that is 0.16 s of physics per frame.
    if (steps == kMaxStepsPerFrame) fixedAccumulator_ = 0;

    RunPendingStarts();
    time_.phase = FramePhase::Update;
    RunHook(static_cast<std::size_t>(Component::Hook::Update), [](Component* c) { c->Update(); });
    time_.phase = FramePhase::Routines;
    routines_.StepFrame();
    time_.phase = FramePhase::LateUpdate;
    RunHook(static_cast<std::size_t>(Component::Hook::LateUpdate), [](Component* c) { c->LateUpdate(); });
    for (EngineSystem* s : systems_) s->Render();

    time_.phase = FramePhase::EndOfFrame;
    routines_.StepEndOfFrame();
    // Queued objects go before scenes change; the second pass takes what the scene changes queued.
    ProcessDestroys();
    scenes_.ProcessPending();
    ProcessDestroys();
    // Entries may move only here, when no hook pass holds an index into the lists.
    CompactComponents();
    for (EngineSystem* s : systems_) s->EndFrame();
    ++time_.frameCount;
    inFrame_ = false;
}

// Takes input and draws while game time stands still: no clock reading, hooks, routines or
// destroys.
void Engine::RunHeldFrame() {
    inFrame_ = true;
    time_.phase = FramePhase::Input;
    for (EngineSystem* s : systems_) s->BeginFrame();
    input_.BeginFrame();
    for (EngineSystem* s : systems_) s->Render();
    time_.phase = FramePhase::EndOfFrame;
    inFrame_ = false;
}

void Engine::RestoreFrameClock(const FrameClock& clock) {
    time_ = clock.time;
    fixedAccumulator_ = clock.fixedAccumulator;
    lastRealTime_ = clock.lastRealTime;
}

// Marks the whole subtree at once, so look-ups such as Find skip it, but leaves the freeing to
// ProcessDestroys. Only the top object is queued, as its children go with it.
void Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    auto mark = [](GameObject* o, auto& self) -> void {
        o->destroyPending_ = true;
        for (std::size_t i = 0; i < o->childCount(); ++i) self(o->child(i), self);
    };
    mark(object, mark);
    Engine::Get().destroyQueue_.push_back(object->handle());
}

void Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    // Look-ups skip a component once it is going.
    component->gameObject_->HierarchyChanged();
    Engine::Get().componentDestroyQueue_.push_back(component->handle());
}

void Engine::ProcessDestroys() {
    // By handle: what went with an object destroyed earlier, or with its scene, is skipped.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Callbacks may queue more destroys while this list is walked; they land in the emptied
        // queue and the outer loop picks them up.
        destroying_.swap(componentDestroyQueue_);
        for (ObjectHandle h : destroying_)
            if (auto* c = static_cast<Component*>(Object::Resolve(h))) DestroyComponentNow(c);
        destroying_.clear();
        destroying_.swap(destroyQueue_);
        for (ObjectHandle h : destroying_)
            if (auto* o = static_cast<GameObject*>(Object::Resolve(h))) DestroyNow(o);
        destroying_.clear();
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject& owner = *c->gameObject_;
    c->destroyPending_ = true;
    if (c->live_) {
        c->live_ = false;
        LeaveHooks(c);
        c->OnDisable();
    }
    // Paired with Awake: a component that was never woken gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    routines_.StopAll(c);
    // The engine must drop its pointers before the erase below frees the component.
    UnregisterComponent(c);
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(), [&](const auto& p) { return p.get() == c; });
    if (it != owner.components_.end()) owner.components_.erase(it);
    owner.HierarchyChanged();
}

void Engine::DestroyNow(GameObject* object) {
    // OnDisable over the live subtree, then OnDestroy, then free.
    auto disable = [this](GameObject* o, auto& self) -> void {
        o->destroyPending_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->destroyPending_ = true;
            if (c->live_) {
                c->live_ = false;
                LeaveHooks(c);
                c->OnDisable();
            }
            routines_.StopAll(c);
        }
        for (std::size_t i = 0; i < o->children_.size(); ++i) self(o->children_[i].get(), self);
    };
    disable(object, disable);
    auto destroy = [this](GameObject* o, auto& self) -> void {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) c->OnDestroy();
            // Stopped again, because a callback may have started routines since the first pass.
            routines_.StopAll(c);
            UnregisterComponent(c);
        }
        for (std::size_t i = 0; i < o->children_.size(); ++i) self(o->children_[i].get(), self);
    };
    destroy(object, destroy);

    // Raises the version up the tree, so holders of pointers into the subtree, such as
    // ClipBinding, look them up again.
    if (object->parent_) object->parent_->HierarchyChanged();
    std::vector<std::unique_ptr<GameObject>>& owner = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == object; });
    if (it != owner.end()) owner.erase(it);  // frees the subtree
}

void Engine::CompactComponents() {
    for (HookList& list : hooks_) {
        // Waits until there are 64 gaps or a quarter of the list is gaps: of 100 entries, 24 gaps
        // are left and 25 are closed.
        if (list.free < 64 && list.free * 4 < list.items.size()) continue;
        std::erase_if(list.items, [](const HookEntry& e) { return !e.component; });
        list.free = 0;
    }
    if (freeComponentSlots_ < 64 && freeComponentSlots_ * 4 < components_.size()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c) continue;
        // UnregisterComponent finds the entry by this slot, so it must follow the move.
        c->engineSlot_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
    freeComponentSlots_ = 0;
}

}  // namespace engine
