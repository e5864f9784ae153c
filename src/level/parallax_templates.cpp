#include "level/parallax_templates.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "level/parallax_information.h"
#include "level/parallax_locations.h"
#include "level/parallax_system.h"

#include <string>

namespace {

using engine::GameObject;

GameObject* BuildStrip(const LocationLayer& layer, int order, GameObject* parent) {
    GameObject* strip = GameObject::Create(layer.name, parent);
    for (const LocationPiece& piece : layer.pieces) {
        GameObject* object = GameObject::Create(piece.sprite, strip);
        object->transform().SetLocalPosition({piece.position.x, piece.position.y, 0});
        object->transform().SetLocalScale(piece.scale);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(layer.collection, std::string_view(piece.sprite));
        sprite->SetSortingLayerName("Parallax");
        sprite->sortingOrder = order;
        sprite->SetColor(piece.tint);
    }
    return strip;
}

engine::TemplateBuilder Location(const LocationLook& look) {
    return [&look] {
        GameObject* root = GameObject::Create(ParallaxSystem::kLocationPrefix + std::to_string(look.number));
        auto* info = root->AddComponent<ParallaxInformation>();
        int order = 0;
        for (const LocationLayer& layer : look.layers) {
            DecorPart part;
            part.DecorSpeed = layer.speed;
            part.makeStrip = [&layer, order](GameObject* parent) { return BuildStrip(layer, order, parent); };
            part.Decor[0] = part.makeStrip(root);
            info->LocationComponent.push_back(std::move(part));
            ++order;
        }
        return root;
    };
}

}  // namespace

void RegisterParallaxTemplates() {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    templates.Register(ParallaxSystem::kTemplateName, [] {
        GameObject* root = GameObject::Create(ParallaxSystem::kTemplateName);
        root->AddComponent<ParallaxSystem>();
        return root;
    });
    for (int number = 1; number <= kLocationCount; ++number)
        templates.Register(ParallaxSystem::kLocationPrefix + std::to_string(number), Location(LookOf(number)));
}
