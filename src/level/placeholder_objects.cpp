#include "level/placeholder_objects.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

engine::GameObject* PlaceholderObjects::Make(std::string_view name, engine::GameObject* parent) {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    if (templates.Has(name)) return templates.Instantiate(name, parent);
    if (warned_.emplace(name).second)
        engine::Log::Warning("No template \"{}\" yet; a placeholder stands in for it", name);
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(kCollection, std::string_view(kSprite));
    sprite->SetSortingLayerName("Characters");
    return object;
}
