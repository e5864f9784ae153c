// Object templates (prefabs): code builders registered once by name.
#pragma once

#include "engine/core/vector.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

// Builds the template's object (with GameObject::Create) and returns it.
using TemplateBuilder = std::function<GameObject*()>;

class TemplateRegistry {
public:
    // A second template under one name is refused with an error line.
    bool Register(std::string_view name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    // Builds a new instance under the parent (or at the root) at the given position.
    // Awake and OnEnable run once the whole instance is built. Missing name: error line, null.
    GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    GameObject* Instantiate(std::string_view name, Vec3 position, GameObject* parent = nullptr);
    std::size_t Count() const { return builders_.size(); }

private:
    GameObject* Build(std::string_view name, GameObject* parent, const Vec3* position);
    std::unordered_map<std::string, TemplateBuilder> builders_;
};

}  // namespace engine
