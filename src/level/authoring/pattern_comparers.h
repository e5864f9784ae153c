// Orders for the authoring export, all ascending by x: authored patterns by their left
// position, hill segments by their world x, records by position.x.
#pragma once

#include "engine/core/game_object.h"
#include "engine/terrain/hill_segment.h"
#include "level/authoring/authored_pattern.h"
#include "level/game_node.h"

struct PatternPositionComparer {
    bool operator()(AuthoredPattern* a, AuthoredPattern* b) const { return a->leftPosition().x < b->leftPosition().x; }
};

struct GroundPositionComparer {
    bool operator()(const engine::HillSegment* a, const engine::HillSegment* b) const {
        return a->gameObject().transform().position().x < b->gameObject().transform().position().x;
    }
};

// The record comparers share one rule; each names the record it orders.
template <typename Node>
struct RecordPositionComparer {
    bool operator()(const Node& a, const Node& b) const { return a.position.x < b.position.x; }
};

using DecorPositionComparer = RecordPositionComparer<GameNode::DecorNode>;
using ObjectPositionComparer = RecordPositionComparer<GameNode::ObjectNode>;
using CollectiblePositionComparer = RecordPositionComparer<GameNode::CollectibleNode>;
using EnemyPositionComparer = RecordPositionComparer<GameNode::EnemyNode>;
using TriggerPositionComparer = RecordPositionComparer<GameNode::TriggerNode>;
using ExtraObjectPositionComparer = RecordPositionComparer<GameNode::ExtraObjectNode>;
