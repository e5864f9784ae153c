/*
 * Forwards a component's calls to its game object and to the running engine, which handle
 * activation and routines.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the engine is told, because ActivateComponent reads enabled_ to decide whether to
    // call OnEnable.
    enabled_ = enabled;
    Engine& engine = Engine::Get();
    if (enabled)
        engine.ActivateComponent(this);
    else
        engine.DeactivateComponent(this);
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Get().routines().Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Get().routines().Stop(id); }
void Component::StopAllRoutines() { Engine::Get().routines().StopAll(this); }

}  // namespace engine
