// A physics world with flat ground and a test vehicle built in code: a hull on two wheels,
// driven by a Car2DController whose suspension makes the hubs.
#pragma once

#include "engine/physics/physics_fixture.h"
#include "vehicle/car2d_controller.h"

#include <vector>

class VehicleTest : public PhysicsTest {
protected:
    static constexpr int kGroundLayer = 8;
    static constexpr int kCarLayer = 9;
    static constexpr float kWheelRadius = 0.5f;
    static constexpr float kTravel = 0.4f;
    // Wheel centres below the hull's centre at rest.
    static constexpr float kWheelDrop = 0.9f;

    VehicleTest() {
        world().layers().SetCollide(kCarLayer, kCarLayer, false);
        Ground({{-200, 0}, {400, 0}}, kGroundLayer, true);
    }

    struct Rig {
        Car2DController* car = nullptr;
        engine::Rigidbody2D* hull = nullptr;
        std::vector<engine::Rigidbody2D*> wheels;
        engine::Vec2 position() const { return hull->position(); }
    };

    // A hull 0.6 high whose wheels touch the ground when `at` is at its rest height.
    Rig BuildRig(engine::Vec2 at = {0, kWheelRadius + kWheelDrop}) {
        Rig rig;
        engine::GameObject* hullObject = Box(at, {3, 0.6f}, 1, kCarLayer);
        hullObject->SetName("Car");
        rig.hull = hullObject->GetComponent<engine::Rigidbody2D>();
        for (float side : {-1.2f, 1.2f}) {
            auto* wheel = engine::GameObject::Create("Wheel", hullObject);
            wheel->SetLayer(kCarLayer);
            wheel->transform().SetPosition({at.x + side, at.y - kWheelDrop});
            auto* body = wheel->AddComponent<engine::Rigidbody2D>();
            wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(kWheelRadius);
            rig.wheels.push_back(body);
        }
        rig.car = hullObject->AddComponent<Car2DController>();
        Car2DSuspensionModuleBase& suspension = rig.car->SuspensionModule();
        suspension.BodyMass = 10;
        suspension.WheelMass = 2;
        suspension.SpringMass = 1;
        suspension.Distance = kTravel;
        suspension.Frequency = 5;
        suspension.Damping = 0.6f;
        suspension.WheelsFriction = 1;
        suspension.RotationAcceleration = 300;
        Car2DEngineModuleBase& engineModule = rig.car->EngineModule();
        engineModule.MaxSpeed = 1400;
        engineModule.Torque = 0.6f;
        rig.car->InitSuspension(rig.hull, rig.wheels);
        rig.car->InitEngine(rig.wheels);
        rig.car->Enabled(true);
        return rig;
    }
};
