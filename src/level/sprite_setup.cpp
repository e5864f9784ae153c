#include "level/sprite_setup.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "level/parallax_locations.h"

const engine::SpriteCollection* SpriteCollectionCache::Get(std::string_view name) {
    auto it = spriteCollectionData.find(name);
    if (it == spriteCollectionData.end())
        it = spriteCollectionData.emplace(std::string(name), engine::Engine::Get().render().spriteCollections().Find(name)).first;
    return it->second;
}

void SpriteCollectionCache::Apply(const GameNode::Sprite& sprite, engine::SpriteRenderer& renderer) {
    const std::string_view collection = sprite.collection ? RaceCollection(*sprite.collection) : std::string_view();
    if (sprite.collection) Get(collection);
    renderer.SetSprite(collection, sprite.id);
    renderer.SetSortingLayerName(sprite.sortingLayer ? std::string_view(*sprite.sortingLayer) : "Default");
    renderer.sortingOrder = sprite.sortingOrder;
    renderer.transform().SetLocalScale(sprite.scale);
}
