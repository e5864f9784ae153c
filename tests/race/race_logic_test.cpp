// A race started without a vehicle: the placeholder that the pointer flies, the camera on it,
// the race state.
#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/flow/game.h"
#include "race/idle_race.h"
#include "race/race_logic.h"
#include "race/touch_mover.h"

namespace {

class RaceLogicTest : public EngineTest {
protected:
    RaceLogicTest() {
        CreateMainCamera();
        // The test holds a bare pointer to the race logic, and nothing here deletes it. The frame
        // that follows runs before any test body, so Init is called on a scene that has already
        // been ticked once.
        race = CreateIdleRaceLogic();
        Frames(1);
    }
    RaceLogic* race = nullptr;
};

TEST_F(RaceLogicTest, WithoutACarAPlaceholderFliesWhereThePointerIsHeld) {
    EXPECT_EQ(RaceLogic::instance(), race) << "found in the scene while inactive";
    RaceLogic::Init(2120, false, false);
    EXPECT_EQ(race->_finishPosition, 2120);
    EXPECT_TRUE(race->isActiveAndEnabled());
    EXPECT_EQ(Game::currentState(), gameState::Race);

    engine::GameObject* car = engine::Find(RaceLogic::kPlaceholderName);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->layer(), engine::Physics2D::NameToLayer("Car"));
    EXPECT_NE(car->GetComponent<engine::BoxCollider2D>(), nullptr);
    ASSERT_NE(car->GetComponent<TouchMover>(), nullptr);
    EXPECT_EQ(car->GetComponent<TouchMover>()->speed, RaceLogic::kPlaceholderSpeed);
    EXPECT_EQ(race->carTransform.Get(), car);

    // Right edge, vertical middle: full speed to the right, no climb. Nothing held: no movement.
    const engine::Application& app = engine().application();
    // The position is in pixels. With x at the full screen width the fraction is 1 and the factor
    // 1; with y at half the height the fraction is 0.5 and the factor 0, which is why only x
    // grows.
    engine().input().SetMousePosition(
        {static_cast<float>(app.screenWidth), 0.5f * static_cast<float>(app.screenHeight)});
    engine().input().SetMouseButton(0, true);
    Frames(60);
    const engine::Vec3 moved = car->transform().position();
    EXPECT_NEAR(moved.x, 100, 2);
    EXPECT_NEAR(moved.y, 0, 1e-3);
    // The comparison below is exact on purpose: after release the placeholder must stop dead, with
    // no coasting over the ten frames.
    engine().input().SetMouseButton(0, false);
    Frames(10);
    EXPECT_EQ(car->transform().position(), moved);

    const engine::Vec2 camera = engine::Camera::main()->transform().position().xy();
    EXPECT_GT(camera.x, moved.x) << "the camera follows, a little ahead";
}

TEST_F(RaceLogicTest, TouchMoverFactorRunsFromMinusOneToOneThroughTheMiddle) {
    struct Case {
        float a, factor;
    };
    for (const Case& c : {Case{0, -1}, Case{0.25f, -0.5f}, Case{0.5f, 0}, Case{1, 1}})
        EXPECT_NEAR(TouchMover::Factor(c.a), c.factor, 1e-6) << c.a;
}

}  // namespace
