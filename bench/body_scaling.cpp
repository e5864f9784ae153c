// How the physics step grows with the number of awake bodies: N boxes resting side by side on
// one ground, stepped by the engine's world and, in lockstep, by a bare Box2D world built the same
// way. Each round times a run of steps of both; the figure is the median of engine over Box2D.
//   body_scaling [--small N] [--large N] [--rounds N]
// Prints "name value" lines; growth is how much the engine's per-body cost grows beyond Box2D's.
#include "bot_race.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr float kBox = 0.5f;
constexpr float kPitch = 0.6f;
constexpr int kWarmUpSteps = 100;
// Steps per round, so that each round steps about as many bodies at either size.
constexpr int kBodyStepsPerRound = 16000;

float GroundWidth(int bodies) { return kPitch * static_cast<float>(bodies) + 10; }

void BuildBare(b2World& world, int bodies) {
    world.SetAllowSleeping(false);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape slab;
    slab.SetAsBox(0.5f * GroundWidth(bodies), 0.5f, b2Vec2(0.5f * GroundWidth(bodies) - 5, -0.5f), 0);
    ground->CreateFixture(&slab, 0);
    b2PolygonShape box;
    box.SetAsBox(0.5f * kBox, 0.5f * kBox);
    for (int i = 0; i < bodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(kPitch * static_cast<float>(i), 0.5f * kBox);
        world.CreateBody(&def)->CreateFixture(&box, 1);
    }
}

void BuildEngine(int bodies) {
    engine::PhysicsWorld::Get().box2d().SetAllowSleeping(false);
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0.5f * GroundWidth(bodies) - 5, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({GroundWidth(bodies), 1});
    for (int i = 0; i < bodies; ++i) {
        auto* o = engine::GameObject::Create("Box");
        o->transform().SetPosition({kPitch * static_cast<float>(i), 0.5f * kBox, 0});
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::BoxCollider2D>()->SetSize({kBox, kBox});
    }
}

// Median over rounds of the engine's step time over Box2D's, and each one's per-body microseconds.
struct Measured {
    double ratio, engineUs, bareUs;
};

Measured Measure(int bodies, int rounds) {
    engine::EngineConfig config;
    config.consoleLog = false;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    BuildEngine(bodies);
    engine.RunFrame();  // the bodies are made at the frame's starts
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    b2World bare(b2Vec2(0, -9.81f));
    BuildBare(bare, bodies);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        world.FixedStep(kStep);
        bare.Step(kStep, 8, 3);
    }
    const int steps = std::max(1, kBodyStepsPerRound / bodies);
    std::vector<double> ratios, engineUs, bareUs;
    for (int r = 0; r < rounds; ++r) {
        Clock::time_point t = Clock::now();
        for (int i = 0; i < steps; ++i) world.FixedStep(kStep);
        const double e = std::chrono::duration<double>(Clock::now() - t).count();
        t = Clock::now();
        for (int i = 0; i < steps; ++i) bare.Step(kStep, 8, 3);
        const double b = std::chrono::duration<double>(Clock::now() - t).count();
        ratios.push_back(e / b);
        engineUs.push_back(1e6 * e / steps / bodies);
        bareUs.push_back(1e6 * b / steps / bodies);
    }
    engine.Shutdown();
    return {Median(ratios), Median(engineUs), Median(bareUs)};
}

}  // namespace

int main(int argc, char** argv) {
    int small = 50, large = 3200, rounds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--small") small = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--large") large = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: body_scaling [--small N] [--large N] [--rounds N]\n");
            return 2;
        }
    }
    const Measured s = Measure(small, rounds);
    const Measured l = Measure(large, rounds);
    std::printf("small_bodies %d\nlarge_bodies %d\n", small, large);
    std::printf("engine_per_body_us_small %.4f\nengine_per_body_us_large %.4f\n", s.engineUs, l.engineUs);
    std::printf("box2d_per_body_us_small %.4f\nbox2d_per_body_us_large %.4f\n", s.bareUs, l.bareUs);
    std::printf("engine_over_box2d_small %.3f\nengine_over_box2d_large %.3f\n", s.ratio, l.ratio);
    std::printf("growth_over_box2d %.3f\n", l.ratio / s.ratio);
    return 0;
}
