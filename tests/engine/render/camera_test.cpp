#include "../engine_fixture.h"

#include "engine/render/camera.h"

namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        auto* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        object->transform().SetPosition({10, 2, 0});
    }
    engine::Camera* camera;
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    struct Case {
        engine::Vec2 world, viewport, screen;
    };
    // 10 units of height over 720 pixels; the view is 16/9 * 10 units wide.
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    const Case cases[] = {
        {{10, 2}, {0.5f, 0.5f}, {640, 360}},
        {{10 - halfWidth, -3}, {0, 0}, {0, 0}},
        {{10 + halfWidth, 7}, {1, 1}, {1280, 720}},
        {{11, 2}, {0.5f + 1 / (2 * halfWidth), 0.5f}, {640 + 72, 360}},
    };
    EXPECT_EQ(engine::Camera::main(), camera);
    EXPECT_NEAR(camera->aspect(), 1280.0f / 720.0f, 1e-5f);
    EXPECT_NEAR(camera->pixelSize(), 10.0f / 720.0f, 1e-7f);
    for (const Case& c : cases) {
        const engine::Vec2 vp = camera->WorldToViewportPoint(c.world);
        const engine::Vec2 sp = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(vp.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(vp.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(sp.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(sp.y, c.screen.y, 1e-2f);
        const engine::Vec2 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        // Output pixels run from the top row down.
        const engine::Vec2 px = camera->WorldToPixels().Apply(c.world);
        EXPECT_NEAR(px.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(px.y, 720 - c.screen.y, 1e-2f);
    }
}

TEST_F(CameraTest, FollowsTheScreenSizeAndItsOwnRotation) {
    engine().application().screenWidth = 720;
    engine().application().screenHeight = 720;
    EXPECT_FLOAT_EQ(camera->halfWidth(), 5.0f);
    camera->transform().SetRotation(90);
    // Turned a quarter left, the world's +y lies to the screen's right... of the camera's up.
    const engine::Vec2 vp = camera->WorldToViewportPoint({10, 7});
    EXPECT_NEAR(vp.x, 1.0f, 1e-4f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-4f);
    const engine::Vec2 world = camera->ViewportToWorldPoint(vp);
    EXPECT_NEAR(world.x, 10, 1e-4f);
    EXPECT_NEAR(world.y, 7, 1e-4f);
}

}  // namespace
