// A test track from hill segments: a flat start, rolling hills, a ramp and a 6-unit gap.
#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/terrain/hill_segment.h"

#include <initializer_list>

struct TestTrack {
    static constexpr float kGapStart = 150;
    static constexpr float kGapWidth = 6;
    static constexpr float kEnd = 260;

    // Segments as (start, p1, p2, p3) relative to the start.
    static void Build() {
        const int ground = engine::Physics2D::NameToLayer("Ground");
        auto segment = [&](engine::Vec2 at, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) {
            auto* go = engine::GameObject::Create("Ground");
            go->SetLayer(ground);
            go->transform().SetPosition({at, 0});
            auto* hill = go->AddComponent<engine::HillSegment>();
            hill->P1 = p1;
            hill->P2 = p2;
            hill->P3 = p3;
            hill->subdivisions = 4;
            hill->Build();
        };
        segment({-30, 0}, {20, 0}, {40, 0}, {60, 0});
        segment({30, 0}, {10, 0}, {15, 3}, {25, 3});
        segment({55, 3}, {10, 0}, {15, -3}, {25, -3});
        segment({80, 0}, {10, 0}, {15, 2}, {25, 2});
        segment({105, 2}, {10, 0}, {15, -2}, {25, -2});
        segment({130, 0}, {8, 0}, {14, 1}, {20, 2.5f});
        segment({kGapStart + kGapWidth, 0}, {30, 0}, {70, 0}, {kEnd - kGapStart - kGapWidth, 0});
    }
};
