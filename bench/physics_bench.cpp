// Cost of the physics layer: a car-like rig (hull, two wheels on sliding, sprung hubs) driving
// over 20 hill segments, per fixed step and per engine frame, with heap allocations counted.
#include "malloc_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/slider_joint_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "engine/terrain/hill_segment.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

using engine::Vec2;

// The engine is owned here. The other members are plain pointers into its world and objects, to be
// used only while the engine lives.
struct Scene {
    std::unique_ptr<engine::Engine> engine;
    engine::PhysicsWorld* world = nullptr;
    engine::GameObject* hull = nullptr;
    std::array<engine::Rigidbody2D*, 2> wheels{};
};

// Makes the engine first, since the world, the layers and the game objects are all looked up or
// created without naming it. Then come the track, the hull and, on each side, a wheel and a hub
// tied together by joints.
std::unique_ptr<Scene> BuildScene() {
    auto scene = std::make_unique<Scene>();
    engine::EngineConfig config;
    config.consoleLog = false;
    // Time advances by 1/60 s per frame however fast the machine is, so a slow run simulates the
    // same motion as a fast one.
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    scene->engine = std::make_unique<engine::Engine>(std::move(config));
    scene->world = &engine::PhysicsWorld::Get();
    const int ground = engine::Physics2D::NameToLayer("Ground");
    const int car = engine::Physics2D::NameToLayer("Car");

    // Rolling hills: each segment starts where the last one ended.
    Vec2 at{-20, 0};
    for (int i = 0; i < 20; ++i) {
        auto* go = engine::GameObject::Create("Ground");
        go->SetLayer(ground);
        go->transform().SetPosition({at.x, at.y});
        auto* segment = go->AddComponent<engine::HillSegment>();
        // Hills and dips take turns. Each segment ends at the height it began, 30 units further
        // on, so 20 of them reach from x = -20 to x = 580.
        const float rise = (i % 2 == 0) ? 3.0f : -3.0f;
        segment->P1 = {10, rise};
        segment->P2 = {20, rise};
        segment->P3 = {30, 0};
        segment->Build();
        at = segment->worldEnd();
    }

    auto* hull = engine::GameObject::Create("Car");
    hull->SetLayer(car);
    hull->transform().SetPosition({0, 3});
    auto* hullBody = hull->AddComponent<engine::Rigidbody2D>();
    hullBody->SetMass(20);
    hull->AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.6f});
    for (int i = 0; i < 2; ++i) {
        // The wheels sit 1.2 to either side of the hull's centre and 0.8 below it, as the hull is
        // at height 3.
        const Vec2 p{i == 0 ? -1.2f : 1.2f, 2.2f};
        auto* wheel = engine::GameObject::Create("Wheel", hull);
        wheel->SetLayer(car);
        wheel->transform().SetPosition({p.x, p.y});
        scene->wheels[i] = wheel->AddComponent<engine::Rigidbody2D>();
        wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(0.45f);
        // The hub is a small body between wheel and hull: the hinge lets the wheel turn on it,
        // while the spring and the slider hold it to the hull.
        auto* hub = engine::GameObject::Create("Hub", hull);
        hub->transform().SetPosition({p.x, p.y});
        hub->AddComponent<engine::Rigidbody2D>()->SetMass(0.5f);
        auto* hinge = hub->AddComponent<engine::HingeJoint2D>();
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedBody(scene->wheels[i]);
        // The hub's place in the hull's own space, (-1.2, -0.8) or (1.2, -0.8). Spring and slider
        // both use it as their anchor on the hull, so it moves and tilts with the car. Automatic
        // anchors are switched off, or they could replace it.
        const Vec2 rest = hull->transform().InverseTransformPoint(p);
        auto* spring = hub->AddComponent<engine::SpringJoint2D>();
        spring->SetConnectedBody(hullBody);
        spring->SetAutoConfigureConnectedAnchor(false);
        spring->SetAutoConfigureDistance(false);
        spring->SetConnectedAnchor(rest);
        // Close to zero, so the spring pulls the hub back to its anchor from either direction.
        spring->SetDistance(0.005f);
        spring->SetFrequency(5);
        spring->SetDampingRatio(0.6f);
        // The spring alone would let the hub swing round its anchor. The slider confines it to one
        // line in the hull's frame, and the limits allow 0.4 of travel to one side of the anchor.
        auto* slider = hub->AddComponent<engine::SliderJoint2D>();
        slider->SetConnectedBody(hullBody);
        slider->SetAutoConfigureConnectedAnchor(false);
        slider->SetAutoConfigureAngle(false);
        slider->SetConnectedAnchor(rest);
        slider->SetAngle(-90);
        slider->SetUseLimits(true);
        slider->SetLimits({-0.4f, 0});
    }
    scene->hull = hull;
    return scene;
}

// Negative torque turns the wheels clockwise, which drives the car to the right. A wheel already
// turning at -1500 or faster gets no more, so the motor does not speed it up without bound.
void Drive(Scene& scene) {
    for (auto* wheel : scene.wheels)
        if (wheel->angularVelocity() > -1500) wheel->AddTorque(-60);
}

// One fixed step of the world alone: Box2D plus the transform sync and contact reports.
void BM_PhysicsStep(benchmark::State& state) {
    auto scene = BuildScene();
    // 100 steps of 0.02 are 2 simulated seconds, in which the car drops from its starting height
    // onto the track before anything is measured.
    for (int i = 0; i < 100; ++i) {
        Drive(*scene);
        scene->world->FixedStep(0.02f);
    }
    // Read after the warm-up, so building the scene and the first steps stay out of allocs/step.
    const long before = g_mallocs.load();
    long steps = 0;
    for (auto _ : state) {
        Drive(*scene);
        scene->world->FixedStep(0.02f);
        ++steps;
        // The track is finite: bring the car back to the start when it reaches the end.
        if (scene->hull->transform().position().x > 560) scene->hull->transform().SetPosition({0, 6});
    }
    state.counters["allocs/step"] = static_cast<double>(g_mallocs.load() - before) / static_cast<double>(steps);
    // Where the car is at the end, a sign that it really drove. It can be small after a long run,
    // because the car is put back at 0 past x = 560.
    state.counters["car_x"] = scene->hull->transform().position().x;
}
BENCHMARK(BM_PhysicsStep);

// A whole headless engine frame around the same world, and a ground ray per frame as a
// shadow would cast.
void BM_EngineFrame(benchmark::State& state) {
    auto scene = BuildScene();
    for (int i = 0; i < 100; ++i) scene->engine->RunFrame();
    const long before = g_mallocs.load();
    long frames = 0;
    // Looked up once before the loop, so the frames do not pay for finding the layer by name.
    const engine::LayerMask ground = engine::Physics2D::GetMask({"Ground"});
    for (auto _ : state) {
        Drive(*scene);
        scene->engine->RunFrame();
        // Taken after the frame has run, so the ray and the check for the end of the track both
        // use the car's new position.
        const Vec2 p = scene->hull->transform().position().xy();
        // The ray starts 10 above the hull and is 80 long, so it reaches 70 below it. The mask
        // limits it to the ground layer, otherwise it could hit the car itself. Its allocations
        // count towards allocs/frame.
        benchmark::DoNotOptimize(engine::Physics2D::Raycast(p + Vec2{0, 10}, {0, -1}, 80, ground));
        ++frames;
        // Put back well before the track ends at 580, and at height 6, so that the car drops onto
        // the ground and does not start inside it.
        if (p.x > 560) scene->hull->transform().SetPosition({0, 6});
    }
    state.counters["allocs/frame"] = static_cast<double>(g_mallocs.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_EngineFrame);

}  // namespace

BENCHMARK_MAIN();
