// Flat ground, the driver "Zor" built from his template, and a stand-in car: a hull carrying a
// CarController that is never set up, so it neither drives nor shoots by itself.
#pragma once

#include "combat/player_controller.h"
#include "combat/zor_template.h"
#include "combat_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "vehicle/car_controller.h"

#include <vector>

class DriverTest : public CombatTest {
protected:
    DriverTest() { Ground({{-100, 0}, {600, 0}}); }

    // On foot from the start: made without a car.
    PlayerController* DriverOnFoot(engine::Vec2 at = {0, 0.1f}) {
        engine::GameObject* zor = BuildZor(nullptr);
        zor->transform().SetPosition({at.x, at.y});
        return Started(zor);
    }

    PlayerController* DriverInCar() {
        hull = engine::GameObject::Create("Car");
        hull->SetLayer(Layer("Car"));
        hull->transform().SetPosition({0, 0.6f});
        hull->AddComponent<engine::Rigidbody2D>()->SetMass(10);
        hull->AddComponent<engine::BoxCollider2D>()->SetSize({8, 1.2f});
        car = hull->AddComponent<CarController>();
        engine::GameObject* zor = BuildZor(hull);
        zor->transform().SetLocalPosition({0, 0.8f});
        return Started(zor);
    }

    // A static trigger with a tag, standing on the ground.
    engine::GameObject* Trigger(float x, const char* tag) {
        auto* go = engine::GameObject::Create(tag);
        go->SetTag(tag);
        go->SetLayer(Layer("Trigger"));
        go->transform().SetPosition({x, 5});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 10});
        box->SetTrigger(true);
        return go;
    }

    void Press(engine::Key key) {
        engine().input().SetKey(key, true);
        Frames(1);
        engine().input().SetKey(key, false);
        Frames(1);
    }

    engine::GameObject* hull = nullptr;
    CarController* car = nullptr;

private:
    PlayerController* Started(engine::GameObject* zor) {
        Frames(1);
        auto* driver = zor->GetComponent<PlayerController>();
        driver->Enabled(true);
        return driver;
    }
};
