#include "engine/engine_fixture.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "vehicle/car_follow.h"

class CarFollowTest : public EngineTest {
protected:
    CarFollowTest() {
        engine::PhysicsWorldDef def;
        def.loadLayerSettings = false;
        def.gravity = {0, 0};
        engine::PhysicsWorld::Create(def);
        auto* camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 20;
        follow = camObject->AddComponent<CarFollow>();
        auto* carObject = engine::GameObject::Create("car");
        body = carObject->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
    }

    void Drive(float speed, double seconds) {
        body->SetVelocity({speed, 0});
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            body->SetVelocity({speed, 0});
            Frames(1);
        }
    }

    engine::Camera* camera = nullptr;
    CarFollow* follow = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

TEST_F(CarFollowTest, ZoomAndOffsetFollowTheSpeedAndHoldBetween) {
    follow->StartFollow(&body->gameObject());
    Drive(20, 4);
    EXPECT_NEAR(camera->orthographicSize, follow->zoom.ZoomOnSpeed, 0.2f);
    const float ahead = follow->offset.xOffset;
    EXPECT_GT(ahead, 1);

    Drive(12, 2);
    EXPECT_NEAR(camera->orthographicSize, follow->zoom.ZoomOnSpeed, 0.2f) << "11 to 13 holds";
    EXPECT_NEAR(follow->offset.xOffset, ahead, 0.01f);

    Drive(2, 4);
    EXPECT_NEAR(camera->orthographicSize, follow->zoom.ZoomOnSpeed - 4, 0.2f);
    // Recentring eases out with a time constant of a second.
    EXPECT_LT(follow->offset.xOffset, ahead * 0.05f);
    EXPECT_NEAR(camera->transform().position().x, body->position().x + follow->offset.xOffset, 0.01f);
}

TEST_F(CarFollowTest, AnUpsideDownBandCollapsesToTheMiddle) {
    follow->offset.MinYDistance = 0.7f;
    follow->offset.MaxYDistance = 0.4f;
    follow->StartFollow(&body->gameObject());
    EXPECT_FLOAT_EQ(follow->offset.MinYDistance, 0.5f);
    EXPECT_FLOAT_EQ(follow->offset.MaxYDistance, 0.5f);
    body->gameObject().transform().SetPosition({0, 6, 0});
    Drive(20, 0.5);
    EXPECT_NEAR(camera->transform().position().y, body->position().y, 0.01f);
}
