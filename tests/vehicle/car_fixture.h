// A headless race world: the game's physics layers, a silent sound device, the pool, projectile
// and vehicle templates, flat ground, and a car made from its template and set up.
#pragma once

#include "audio/audio_action_manager.h"
#include "combat/projectile_templates.h"
#include "combat/shared/pool_templates.h"
#include "combat/zor_template.h"
#include "engine/core/engine.h"
#include "engine/engine_fixture.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/sound_output.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_templates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CarTest : public EngineTest {
protected:
    CarTest() {
        engine::PhysicsWorld::Create(engine::PhysicsWorldDef{});
        RegisterPoolTemplates();
        RegisterProjectileTemplates();
        RegisterVehicleTemplates(BuildZor);
    }

    static constexpr float kDrop = 0.2f;

    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::GameObject* Ground(std::initializer_list<engine::Vec2> points) {
        auto* go = engine::GameObject::Create("ground");
        go->SetLayer(engine::Physics2D::NameToLayer("Ground"));
        std::vector<engine::Vec2> p(points);
        go->AddComponent<engine::EdgeCollider2D>()->SetPoints(p);
        return go;
    }

    // Set down just above flat ground at height 0.
    CarController* MakeCar(int vehicle) { return MakeCar(vehicle, {0, RideHeight(vehicle) + kDrop}); }

    CarController* MakeCar(int vehicle, engine::Vec2 at) {
        engine::GameObject* go =
            engine::Engine::Get().templates().Instantiate(std::string(kCarTemplatePrefix) + std::to_string(vehicle), {at, 0});
        auto* car = go->GetComponent<CarController>();
        car->Init(vehicle);
        // Switched on as the race does at its start: until then its modules stay off.
        car->Enabled(true);
        return car;
    }

    float Health(CarController* car) { return car->HealthModule()._Barrel().Value(); }
};
