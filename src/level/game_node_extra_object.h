// An object made from a named template at a place in a pattern.
#pragma once

#include "engine/core/vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace GameNode {

struct ExtraObjectNode {
    static constexpr std::string_view kTypeName = "GameNode+ExtraObjectNode";

    std::optional<std::string> name;
    engine::Vec2 position;

    engine::Vec3 Position() const { return {position.x, position.y, 0}; }
    void SetPosition(engine::Vec3 p) { position = p.xy(); }

    ExtraObjectNode Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("position", position);
    }
};

}  // namespace GameNode
