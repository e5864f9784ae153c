// A collectible placed in a pattern: coins, candies and boosters.
#pragma once

#include "engine/core/vector.h"
#include "level/collectible_item_type.h"
#include "level/game_node_collider.h"
#include "level/game_node_sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace GameNode {

struct CollectibleNode {
    static constexpr std::string_view kTypeName = "GameNode+CollectibleNode";

    CollectibleItemType collectibleType = CollectibleItemType::Default;
    int amount = 0;
    // Both never null; shared by clones.
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::shared_ptr<Collider> collider = std::make_shared<Collider>();
    engine::Vec2 position;
    float rotation = 0;
    // The authoring template it was made from; the game does not read it.
    std::optional<std::string> templateName;
    // The sprite animation clip to play; absent for none.
    std::optional<std::string> clipName;

    engine::Vec3 Position() const { return {position.x, position.y, 0}; }
    void SetPosition(engine::Vec3 p) { position = p.xy(); }

    // Field by field: sprite and collider are shared.
    CollectibleNode Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("collectibleType", collectibleType);
        v("amount", amount);
        v("sprite", *sprite);
        v("collider", *collider);
        v("position", position);
        v("rotation", rotation);
        v("templateName", templateName);
        v("clipName", clipName);
    }
};

}  // namespace GameNode
