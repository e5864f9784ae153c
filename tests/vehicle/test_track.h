// A test track from hill segments: a flat start, rolling hills, a ramp and a 6-unit gap; and,
// on the flat after the gap, a house the driver runs through on foot.
#pragma once

#include "combat/world_object_templates.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/terrain/hill_segment.h"
#include "vehicle/vehicle_templates.h"

#include <algorithm>
#include <initializer_list>

struct TestTrack {
    static constexpr float kGapStart = 150;
    static constexpr float kGapWidth = 6;
    static constexpr float kEnd = 260;
    // The driver gets out before the house and back in after it.
    static constexpr float kCarOutX = 180;
    static constexpr float kHouseStart = 190;
    static constexpr float kHouseEnd = 215;
    static constexpr float kCarInX = 228;
    // Room under the roof for the tallest driver on foot, the beast rider.
    static constexpr float kHouseHeight = 9;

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

    struct House {
        // The level's car spawn zone after the house, made inactive: the level brings it to
        // life once the car is parked and moves the car there.
        engine::GameObject* carSpawn = nullptr;
        // Something to shoot at inside, hit only by projectiles.
        engine::GameObject* target = nullptr;
    };

    // The house with the level's own zones. As in the shipped house patterns, the car spawn
    // stands high enough for the tallest vehicle; the others drop a little when parked.
    static House BuildHouse() {
        float carHeight = 0;
        for (int v = 0; v < kVehicleCount; ++v) carHeight = std::max(carHeight, RideHeight(v));
        RegisterWorldObjectTemplates();
        const int ground = engine::Physics2D::NameToLayer("Ground");
        auto wall = [&](engine::Vec2 at, engine::Vec2 size) {
            auto* go = engine::GameObject::Create("House");
            go->SetLayer(ground);
            go->transform().SetPosition({at, 0});
            go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        };
        const float length = kHouseEnd - kHouseStart;
        wall({kHouseStart + length / 2, kHouseHeight + 0.5f}, {length, 1});
        // The lintels over both doors hang down to the door's height.
        wall({kHouseStart + 0.5f, kHouseHeight - 0.5f}, {1, 1});
        wall({kHouseEnd - 0.5f, kHouseHeight - 0.5f}, {1, 1});

        auto& templates = engine::Engine::Get().templates();
        templates.Instantiate("CarOut", {kCarOutX, 0, 0});
        House house;
        house.carSpawn = templates.Instantiate("CarSpawn", {kCarInX, carHeight, 0});
        house.carSpawn->SetActive(false);

        house.target = engine::GameObject::Create("Target");
        house.target->SetLayer(engine::Physics2D::NameToLayer("OnlyWheezbangs"));
        house.target->transform().SetPosition({kHouseEnd - 3, 3, 0});
        house.target->AddComponent<engine::BoxCollider2D>()->SetSize({1, 6});
        return house;
    }
};
