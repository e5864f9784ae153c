#include "level/parallax_templates.h"

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "level/parallax_information.h"
#include "level/parallax_system.h"

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kSky = "Sky";
constexpr const char* kScenery = "Parallax";

struct Piece {
    const char* collection;
    const char* sprite;
    Vec2 position;
    float scale;
};

struct Layer {
    const char* name;
    Vec2 speed;
    int order;
    std::vector<Piece> pieces;
};

// Back to front. The strips are wider than the view, so a copy waits outside it.
const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {"Sky",
         {0.02f, 0},
         0,
         {{kSky, "cloud", {-22, 8}, 2.2f}, {kSky, "sun", {9, 6.5f}, 1.6f}, {kSky, "cloud", {22, 9.5f}, 1.6f}}},
        {"Mesas", {0.1f, 0.02f}, 1, {{kScenery, "c_mesas", {-15, -13}, 3}, {kScenery, "c_mesas", {15, -13}, 3}}},
        {"Dunes", {0.25f, 0.05f}, 2, {{kScenery, "d_dunes", {-15, -14}, 3}, {kScenery, "d_dunes", {15, -14}, 3}}},
        {"Cacti", {0.45f, 0.1f}, 3, {{kScenery, "e_cacti", {-15, -15.5f}, 3}, {kScenery, "e_cacti", {15, -15.5f}, 3}}},
    };
    return layers;
}

GameObject* BuildStrip(const Layer& layer, Color tint, GameObject* parent) {
    GameObject* strip = GameObject::Create(layer.name, parent);
    for (const Piece& piece : layer.pieces) {
        GameObject* object = GameObject::Create(piece.sprite, strip);
        object->transform().SetLocalPosition({piece.position.x, piece.position.y, 0});
        object->transform().SetLocalScale({piece.scale, piece.scale});
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(piece.collection, std::string_view(piece.sprite));
        sprite->SetSortingLayerName("Parallax");
        sprite->sortingOrder = layer.order;
        sprite->SetColor(tint);
    }
    return strip;
}

// One desert location: the same scenery in the light of another hour.
engine::TemplateBuilder Location(int number, Color tint) {
    return [number, tint] {
        GameObject* root = GameObject::Create(ParallaxSystem::kLocationPrefix + std::to_string(number));
        auto* info = root->AddComponent<ParallaxInformation>();
        for (const Layer& layer : Layers()) {
            DecorPart part;
            part.DecorSpeed = layer.speed;
            part.makeStrip = [&layer, tint](GameObject* parent) { return BuildStrip(layer, tint, parent); };
            part.Decor[0] = part.makeStrip(root);
            info->LocationComponent.push_back(std::move(part));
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
    const Color tints[] = {
        {1, 1, 1, 1},              // noon
        {1, 0.86f, 0.72f, 1},      // late afternoon
        {0.98f, 0.74f, 0.70f, 1},  // sunset
        {0.80f, 0.78f, 0.95f, 1},  // dusk
        {0.95f, 0.88f, 0.70f, 1},  // dust haze
    };
    for (int i = 0; i < 5; ++i)
        templates.Register(ParallaxSystem::kLocationPrefix + std::to_string(i + 1), Location(i + 1, tints[i]));
}
