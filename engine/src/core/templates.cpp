/*
 * Keeps builders for game objects by name and runs them on demand. Both forms of Instantiate end
 * in Build, which calls the builder and sets parent and position between the engine's BeginBuild
 * and EndBuild.
 */
#include "engine/core/templates.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

bool TemplateRegistry::Register(std::string_view name, TemplateBuilder builder) {
    // try_emplace leaves an existing builder untouched, so the first registration wins.
    const auto [it, added] = builders_.try_emplace(std::string(name), std::move(builder));
    if (!added) Log::Error("template \"{}\" is registered twice; the first one is kept", name);
    return added;
}

bool TemplateRegistry::Has(std::string_view name) const { return builders_.find(std::string(name)) != builders_.end(); }

GameObject* TemplateRegistry::Instantiate(std::string_view name, GameObject* parent) {
    return Build(name, parent, nullptr);
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, Vec3 position, GameObject* parent) {
    return Build(name, parent, &position);
}

GameObject* TemplateRegistry::Build(std::string_view name, GameObject* parent, const Vec3* position) {
    auto it = builders_.find(std::string(name));
    if (it == builders_.end()) {
        Log::Error("template \"{}\" doesn't exist", name);
        return nullptr;
    }
    Engine& engine = Engine::Get();
    engine.BeginBuild();
    GameObject* object = it->second();
    // A builder may return null; EndBuild must still run to match BeginBuild, and the caller gets
    // the null.
    if (object) {
        // The parent comes first, so the position is set on an object already in its place in the
        // hierarchy.
        if (parent) object->SetParent(parent);
        if (position) object->transform().SetPosition(*position);
    }
    engine.EndBuild();
    return object;
}

}  // namespace engine
