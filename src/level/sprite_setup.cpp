#include "level/sprite_setup.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"

const engine::SpriteCollection* SpriteCollectionCache::Get(const std::string& name) {
    auto it = spriteCollectionData.find(name);
    if (it == spriteCollectionData.end())
        it = spriteCollectionData.emplace(name, engine::SpriteCollections::Find(name)).first;
    return it->second;
}

void SpriteCollectionCache::Apply(const GameNode::Sprite& sprite, engine::SpriteRenderer& renderer) {
    if (sprite.collection) Get(*sprite.collection);
    renderer.SetSprite(sprite.collection ? std::string_view(*sprite.collection) : std::string_view(), sprite.id);
    renderer.SetSortingLayerName(sprite.sortingLayer ? std::string_view(*sprite.sortingLayer) : "Default");
    renderer.sortingOrder = sprite.sortingOrder;
    renderer.transform().SetLocalScale(sprite.scale);
}
