// Shows a pattern record's sprite on a sprite renderer: a frame of a named collection, its
// drawing layer and order, and the record's scale on the renderer's object. The desert
// decoration set and the plain building pieces are drawn from the race location's own sets.
#pragma once

#include "level/game_node_sprite.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class SpriteCollection;
class SpriteRenderer;
}  // namespace engine

class SpriteCollectionCache {
public:
    // Loaded on first use; null for a collection that cannot be loaded.
    const engine::SpriteCollection* Get(std::string_view name);
    void Apply(const GameNode::Sprite& sprite, engine::SpriteRenderer& renderer);

    std::map<std::string, const engine::SpriteCollection*, std::less<>> spriteCollectionData;
};
