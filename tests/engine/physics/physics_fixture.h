// A headless engine with a physics world on a fresh layer table, and builders for bodies.
#pragma once

#include "../engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

#include <initializer_list>
#include <string>
#include <vector>

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        engine::PhysicsWorldDef def;
        def.loadLayerSettings = false;
        world_ = &engine::PhysicsWorld::Create(def);
    }

public:
    engine::PhysicsWorld& world() { return *world_; }

    // Seconds of game time at the fixture's frame rate.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::GameObject* Ground(std::initializer_list<engine::Vec2> points, int layer = 0, bool oneSided = false) {
        auto* go = engine::GameObject::Create("ground");
        go->SetLayer(layer);
        auto* edge = go->AddComponent<engine::EdgeCollider2D>();
        edge->SetOneSided(oneSided);
        std::vector<engine::Vec2> p(points);
        edge->SetPoints(p);
        return go;
    }

    engine::GameObject* Box(engine::Vec2 at, engine::Vec2 size = {1, 1}, float mass = 1, int layer = 0) {
        auto* go = engine::GameObject::Create("box");
        go->SetLayer(layer);
        go->transform().SetPosition({at.x, at.y});
        go->AddComponent<engine::Rigidbody2D>()->SetMass(mass);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    engine::PhysicsWorld* world_ = nullptr;
};

// Writes every contact report its object hears as "<kind> <other object's name>".
class ContactLog : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Add("enter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Add("stay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Add("exit", c); }
    void OnTriggerEnter2D(engine::Collider2D& c) override { heard.push_back("trigger-enter " + c.gameObject().name()); }
    void OnTriggerStay2D(engine::Collider2D& c) override { heard.push_back("trigger-stay " + c.gameObject().name()); }
    void OnTriggerExit2D(engine::Collider2D& c) override { heard.push_back("trigger-exit " + c.gameObject().name()); }

    std::vector<std::string> heard;

private:
    void Add(const char* kind, const engine::Collision2D& c) {
        heard.push_back(std::string(kind) + " " + (c.gameObject() ? c.gameObject()->name() : "?"));
    }
};

// The log without repeated stays, so sequences read as enter, stay, exit.
inline std::vector<std::string> Squeezed(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (out.empty() || out.back() != line) out.push_back(line);
    return out;
}
