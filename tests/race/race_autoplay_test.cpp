// The autoplay bot drives a race with the car by pressing the race's keys: it jumps a gap and
// leaves a flat road alone.
#include "combat/player_controller.h"
#include "combat/world_object_templates.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "game/flow/run_options.h"
#include "progress/progress.h"
#include "race/idle_race.h"
#include "race/race_autoplay.h"
#include "race/race_logic.h"
#include "vehicle/car_fixture.h"
#include "vehicle/test_track.h"

namespace {

class RaceAutoplayTest : public CarTest {
protected:
    RaceAutoplayTest() {
        RunOptions::current().autoplay = true;
        CreateMainCamera();
        race = CreateIdleRaceLogic();
        Frames(1);
    }
    ~RaceAutoplayTest() override { RunOptions::current().autoplay = false; }

    CarController* Start(float finish) {
        RaceLogic::Init(finish, true, false);
        EXPECT_NE(race->gameObject().GetComponent<RaceAutoplay>(), nullptr);
        return race->car.Get();
    }

    RaceLogic* race = nullptr;
};

TEST_F(RaceAutoplayTest, JumpsTheGapAndDrivesOn) {
    TestTrack::Build();
    CarController* car = Start(TestTrack::kEnd);
    ASSERT_NE(car, nullptr);
    engine::GameObject* driver = race->Driver();
    bool fell = false;
    bool jumpedAtTheGap = false;
    for (int frame = 0; frame < 60 * 40 && driver->transform().position().x < TestTrack::kEnd - 20; ++frame) {
        Frames(1);
        const float x = driver->transform().position().x;
        fell = fell || driver->transform().position().y < -5;
        jumpedAtTheGap = jumpedAtTheGap || (x > TestTrack::kGapStart - 15 && x < TestTrack::kGapStart && car->jumpNum > 0);
    }
    EXPECT_FALSE(fell);
    EXPECT_TRUE(jumpedAtTheGap);
    EXPECT_GT(driver->transform().position().x, TestTrack::kGapStart + TestTrack::kGapWidth + 20);
}

// The look ahead starts at the nose: the longest vehicle sees a block as early as the shortest,
// and takes off with room to spare before its nose gets there.
TEST_F(RaceAutoplayTest, EveryVehicleJumpsABlockWellBeforeItsNoseMeetsIt) {
    constexpr float kBlockX = 80;
    constexpr float kRoomToSpare = 2;
    RegisterWorldObjectTemplates();
    Ground({{-100, 0}, {1000, 0}});
    engine::GameObject* block = engine::Engine::Get().templates().Instantiate("Obj_Metal_Block");
    const engine::Vec2 size = block->GetComponent<engine::BoxCollider2D>()->size();
    block->transform().SetPosition({kBlockX, size.y / 2, 0});
    const float face = kBlockX - size.x / 2;
    for (int vehicle = 0; vehicle < kVehicleCount; ++vehicle) {
        SCOPED_TRACE(vehicle);
        Progress::game().activeCar = vehicle;
        CarController* car = Start(1000);
        ASSERT_NE(car, nullptr);
        // The race switches on the car it starts with; the ones swapped in after it go on here.
        car->Enabled(true);
        float roomAtTakeOff = -1;
        for (int frame = 0; frame < 60 * 20 && car->transform().position().x < kBlockX + 20; ++frame) {
            Frames(1);
            if (roomAtTakeOff < 0 && car->jumpNum > 0 && car->transform().position().x > 20)
                roomAtTakeOff = face - (car->transform().position().x + NoseReach(vehicle));
        }
        EXPECT_GT(car->transform().position().x, kBlockX + 20);
        EXPECT_GE(roomAtTakeOff, kRoomToSpare) << "it took off with its nose almost at the block";
        engine::Destroy(&car->gameObject());
        race->car.Reset();
        race->player.Reset();
        Frames(1);
    }
}

TEST_F(RaceAutoplayTest, KeepsToTheGroundOnAFlatRoad) {
    Ground({{-100, 0}, {1000, 0}});
    CarController* car = Start(1000);
    ASSERT_NE(car, nullptr);
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Frames(1);
        ASSERT_EQ(car->jumpNum, 0) << "frame " << frame;
    }
    EXPECT_EQ(Progress::statistics().rocketsShot, 0) << "nothing to fire at";
}

TEST_F(RaceAutoplayTest, FiresAtAnEnemyAhead) {
    Ground({{-100, 0}, {1000, 0}});
    auto* enemy = engine::GameObject::Create("enemy");
    enemy->SetLayer(engine::Physics2D::NameToLayer("Enemy"));
    enemy->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    Start(1000);
    // It keeps its distance ahead, as a flying enemy does.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        enemy->transform().SetPosition({race->Driver()->transform().position().x + 15, 6, 0});
        Frames(1);
    }
    EXPECT_GE(Progress::statistics().rocketsShot, 2) << "fire is pressed again while the enemy stays ahead";
}

}  // namespace
