// A decoration sprite placed in a pattern.
#pragma once

#include "engine/core/vector.h"
#include "level/game_node_sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace GameNode {

struct DecorNode {
    static constexpr std::string_view kTypeName = "GameNode+DecorNode";

    engine::Vec2 position;
    float rotation = 0;
    // Never null; shared by clones.
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    // The authoring template it was made from; the game does not read it.
    std::optional<std::string> templateName;

    engine::Vec3 Position() const { return {position.x, position.y, 0}; }
    void SetPosition(engine::Vec3 p) { position = p.xy(); }

    // Field by field: the sprite is shared.
    DecorNode Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("sprite", *sprite);
        v("templateName", templateName);
    }
};

}  // namespace GameNode
