// An enemy placed in a pattern, named after its template.
#pragma once

#include "engine/core/vector.h"

#include <string>
#include <string_view>

namespace GameNode {

struct EnemyNode {
    static constexpr std::string_view kTypeName = "GameNode+EnemyNode";

    std::string name;
    engine::Vec2 position;
    float rotation = 0;
    float healthMultipl = 1;
    float damageMultipl = 1;

    engine::Vec3 Position() const { return {position.x, position.y, 0}; }
    void SetPosition(engine::Vec3 p) { position = p.xy(); }

    EnemyNode Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("position", position);
        v("rotation", rotation);
        v("healthMultipl", healthMultipl);
        v("damageMultipl", damageMultipl);
    }
};

}  // namespace GameNode
