#include "level/game_node_sprite.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"

namespace GameNode {

Sprite::Sprite(const engine::SpriteRenderer& renderer)
    : id(renderer.frame()),
      sortingLayer(renderer.sortingLayerName()),
      sortingOrder(renderer.sortingOrder),
      scale(renderer.gameObject().transform().localScale()) {
    const engine::SpriteCollection* source = renderer.collection();
    if (source && !source->name().empty()) {
        collection = source->name();
    } else {
        engine::Log::Error("{} collection is not loadable. Sprites would not be shown in game.",
                           source ? source->name() : std::string());
    }
}

}  // namespace GameNode
