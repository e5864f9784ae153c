// A trigger zone placed in a pattern; `method` names the action it performs on contact.
#pragma once

#include "engine/core/vector.h"
#include "level/game_node_collider.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace GameNode {

struct TriggerNode {
    static constexpr std::string_view kTypeName = "GameNode+TriggerNode";

    engine::Vec2 position;
    // Never null; shared by clones.
    std::shared_ptr<Collider> collider = std::make_shared<Collider>();
    std::string tag = "Untagged";
    std::optional<std::string> method;

    engine::Vec3 Position() const { return {position.x, position.y, 0}; }
    void SetPosition(engine::Vec3 p) { position = p.xy(); }

    // Field by field: the collider is shared.
    TriggerNode Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("collider", *collider);
        v("tag", tag);
        v("method", method);
    }
};

}  // namespace GameNode
