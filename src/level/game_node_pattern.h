// One authored pattern: its ground segments and everything placed on them, every list in
// increasing x. Positions are relative to the pattern's origin, the start of its first segment.
#pragma once

#include "engine/core/vector.h"
#include "level/game_node_collectible.h"
#include "level/game_node_decor.h"
#include "level/game_node_enemy.h"
#include "level/game_node_extra_object.h"
#include "level/game_node_ground.h"
#include "level/game_node_object.h"
#include "level/game_node_trigger.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameNode {

struct PatternNode {
    static constexpr std::string_view kTypeName = "GameNode+PatternNode";

    std::string name;
    // At least one in a valid pattern.
    std::vector<GroundNode> grounds;
    std::vector<DecorNode> decors;
    std::vector<ObjectNode> objects;
    std::vector<CollectibleNode> collectibles;
    // Campaign races only.
    std::vector<EnemyNode> enemies;
    std::vector<TriggerNode> triggers;
    std::vector<ExtraObjectNode> extraObjects;
    // An authoring placeholder for a random choice among randomNames; the game treats it as any other.
    bool isRandom = false;
    std::vector<std::string> randomNames;

    // End x of the last segment minus start x of the first; 0 without ground.
    float Length() const;
    // End x of the last segment: its length measured from the pattern's origin.
    float EndX() const;
    // Where the next pattern's origin goes: the end of the last segment.
    engine::Vec2 ExitPoint() const;

    // Moves every node, the objects' attached decorations included.
    void MoveBy(engine::Vec2 offset);

    // Every node list rebuilt from clones, in the same order; sprites and colliders stay shared.
    PatternNode Clone() const;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("grounds", grounds);
        v("decors", decors);
        v("objects", objects);
        v("collectibles", collectibles);
        v("enemies", enemies);
        v("triggers", triggers);
        v("extraObjects", extraObjects);
        v("isRandom", isRandom);
        v("randomNames", randomNames);
    }
};

}  // namespace GameNode
