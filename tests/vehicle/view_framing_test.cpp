// The race camera framing a second object beside the followed car, at every window shape: the
// boss hovering ahead is shown whole, clear of the fire button's corner, and the view goes
// back to the car alone once it is gone.
#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "vehicle/car_follow.h"

namespace {

constexpr float kAhead = 65;

class ViewFramingTest : public EngineTest {
protected:
    ViewFramingTest() {
        engine::PhysicsWorldDef def;
        def.loadLayerSettings = false;
        def.gravity = {0, 0};
        engine::PhysicsWorld::Create(def);
    }
};

TEST_F(ViewFramingTest, TheBossAheadIsShownWholeBesideTheCarAtEveryWindowShape) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{800, 600}, Case{1280, 720}, Case{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine().application().screenWidth = c.width;
        engine().application().screenHeight = c.height;
        auto* camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        auto* camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 12;
        auto* follow = camObject->AddComponent<CarFollow>();
        follow->zoom.ZoomOnSpeed = 16;
        auto* car = engine::GameObject::Create("car")->AddComponent<engine::Rigidbody2D>();
        car->SetGravityScale(0);
        engine::GameObject* boss = engine::GameObject::Create("boss");
        boss->transform().SetLocalScale({2.25f, 2.25f});
        boss->AddComponent<engine::SpriteRenderer>()->SetSprite("Enemies", std::string_view("boss_hull_0"));
        follow->StartFollow(&car->gameObject());
        follow->Frame(boss);

        auto drive = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                car->SetVelocity({20, 0});
                const engine::Vec3 at = car->transform().position();
                boss->transform().SetPosition({at.x + kAhead, at.y + 5, 0});
                Frames(1);
            }
        };
        drive(3);
        const engine::Bounds2D view = engine::ViewBounds(*camera);
        engine::Bounds2D drawn;
        ASSERT_TRUE(engine::WorldBounds(*boss->GetComponent<engine::SpriteRenderer>(), drawn));
        const float width = view.width();
        EXPECT_GE(drawn.min.x, view.min.x);
        EXPECT_LE(drawn.max.x, view.max.x - 0.1f * width) << "clear of the fire button's corner";
        EXPECT_LE(drawn.max.y, view.max.y - 0.15f * (view.max.y - view.min.y)) << "clear of the HUD's top row";
        const engine::Vec3 at = car->transform().position();
        EXPECT_GT(at.x, view.min.x + 0.05f * width) << "the car stays on screen";

        follow->Frame(nullptr);
        drive(3);
        EXPECT_NEAR(camera->orthographicSize, follow->zoom.ZoomOnSpeed, 0.2f) << "back to the car alone";
        EXPECT_FLOAT_EQ(follow->framing.weight, 0);
        engine::Destroy(camObject);
        engine::Destroy(&car->gameObject());
        engine::Destroy(boss);
        Frames(1);
    }
}

}  // namespace
