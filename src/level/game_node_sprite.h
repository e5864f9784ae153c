// A sprite reference of a pattern record: a frame of a named collection, its drawing layer,
// order and scale.
#pragma once

#include "engine/core/vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace GameNode {

struct Sprite {
    static constexpr std::string_view kTypeName = "GameNode+Sprite";

    std::optional<std::string> collection;
    int id = 0;
    std::optional<std::string> sortingLayer;
    int sortingOrder = 0;
    engine::Vec2 scale{1, 1};

    Sprite() = default;
    // Reads a live sprite; a collection without an asset name logs an error.
    explicit Sprite(const engine::SpriteRenderer& renderer);

    // Field by field.
    Sprite Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("collection", collection);
        v("id", id);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
        v("scale", scale);
    }
};

}  // namespace GameNode
