// A headless engine with the game's physics layers, a silent sound device and the pool and
// projectile templates registered, plus builders for ground, walls and damage receivers.
#pragma once

#include "audio/audio_action_manager.h"
#include "combat/damage_info.h"
#include "combat/projectile_templates.h"
#include "combat/shared/pool_templates.h"
#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/sound/sound_output.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Remembers every "AddDamage" and "Wound" that reaches its object.
class DamageReceiver : public engine::Component {
public:
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override {
        if (id == engine::MessageId("AddDamage"))
            if (const DamageInfo* info = arg.As<DamageInfo>()) damage.push_back(*info);
        if (id == engine::MessageId("Wound"))
            if (const float* amount = arg.As<float>()) wounds.push_back(*amount);
    }
    std::vector<DamageInfo> damage;
    std::vector<float> wounds;
};

class CombatTest : public EngineTest {
protected:
    CombatTest() {
        engine::PhysicsWorld::Create(engine::PhysicsWorldDef{});
        RegisterPoolTemplates();
        RegisterProjectileTemplates();
    }
    // Before the stand-ins of derived fixtures go: the objects may still call them while they end.
    ~CombatTest() override { engine_.reset(); }

    static int Layer(const char* name) { return engine::Physics2D::NameToLayer(name); }

    engine::GameObject* Ground(std::initializer_list<engine::Vec2> points, const char* name = "ground") {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(Layer("Ground"));
        std::vector<engine::Vec2> p(points);
        go->AddComponent<engine::EdgeCollider2D>()->SetPoints(p);
        return go;
    }

    // A static box on a layer, optionally under a parent (then `at` is relative to it).
    engine::GameObject* Wall(engine::Vec2 at, engine::Vec2 size, const char* layer, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create("wall", parent);
        go->SetLayer(Layer(layer));
        go->transform().SetLocalPosition({at.x, at.y});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    engine::GameObject* Body(engine::Vec2 at, float mass, const char* tag = "Object") {
        auto* go = engine::GameObject::Create("body");
        go->SetLayer(Layer("Object"));
        go->SetTag(tag);
        go->transform().SetPosition({at.x, at.y});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetMass(mass);
        body->SetGravityScale(0);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        return go;
    }

    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
};
