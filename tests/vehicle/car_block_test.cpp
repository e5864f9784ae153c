// A metal block on the road stops every vehicle that drives into it, however fast: none steps
// through it, and none is flung back off it.
#include "car_fixture.h"

#include "combat/world_object_templates.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kBlockX = 30;

void SetGoing(CarController& car, float speed) {
    std::vector<engine::Rigidbody2D*> bodies;
    car.gameObject().GetComponentsInChildren(bodies);
    for (engine::Rigidbody2D* body : bodies) body->SetVelocity({speed, 0});
}

}  // namespace

TEST_F(CarTest, AMetalBlockStopsEveryVehicleAtAnySpeed) {
    RegisterWorldObjectTemplates();
    Ground({{-50, 0}, {200, 0}});
    engine::GameObject* block = engine::Engine::Get().templates().Instantiate("Obj_Metal_Block");
    const engine::Vec2 size = block->GetComponent<engine::BoxCollider2D>()->size();
    block->transform().SetPosition({kBlockX, size.y / 2, 0});
    for (int vehicle = 0; vehicle < kVehicleCount; ++vehicle) {
        for (float speed : {20.f, 40.f, 60.f}) {
            SCOPED_TRACE(testing::Message() << "vehicle " << vehicle << " at " << speed << " units/s");
            // Driving on into the block all the while.
            CarController* car = MakeCar(vehicle);
            Frames(1);
            SetGoing(*car, speed);
            float furthest = car->transform().position().x;
            float fastestBack = 0;
            for (int frame = 0; frame < 300; ++frame) {
                Frames(1);
                furthest = std::max(furthest, car->transform().position().x);
                fastestBack = std::max(fastestBack, -car->Body()->velocity().x);
            }
            EXPECT_LT(furthest, kBlockX - size.x / 2) << "its middle got into the block";
            EXPECT_LT(fastestBack, 0.1f * speed) << "it was flung back off the block";
            engine::Destroy(&car->gameObject());
            Frames(1);
        }
    }
}
