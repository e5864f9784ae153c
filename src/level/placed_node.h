// A pattern record placed in the level without being copied: the record stays in the pattern
// library, which does not change during a race, and the offset is where its pattern was put.
#pragma once

#include "engine/core/vector.h"

template <typename Node>
struct PlacedNode {
    const Node* record = nullptr;
    engine::Vec2 offset;

    const Node& operator*() const { return *record; }
    const Node* operator->() const { return record; }
    // The record's position in the level.
    engine::Vec2 position() const { return record->position + offset; }
};
