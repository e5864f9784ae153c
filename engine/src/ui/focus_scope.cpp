/*
 * Lists a scope with the focus navigator while it is enabled.
 */
#include "engine/ui/focus_scope.h"

#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace engine {

void FocusScope::OnEnable() { EventSystem::Ensure().focus().AddScope(*this); }

void FocusScope::OnDisable() {
    // Uses current() and not Ensure(), so closing a scope never creates an event system.
    if (EventSystem* events = EventSystem::current()) events->focus().RemoveScope(*this);
}

}  // namespace engine
