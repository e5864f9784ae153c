#include "engine/core/object.h"

#include "engine/core/engine.h"
#include "engine/core/object_registry.h"

namespace engine {

// The registry is kept: an object may outlive the moment its engine stops being the running one
// (the last objects go while the engine itself is being torn down).
Object::Object() : registry_(&Engine::Get().objects()) { handle_ = registry_->Add(this, instanceId_); }

Object::~Object() { registry_->Remove(handle_); }

Object* Object::Resolve(ObjectHandle handle) {
    return Engine::Exists() ? Engine::Get().objects().Resolve(handle) : nullptr;
}

}  // namespace engine
