/*
 * Drives a garage model through its clicks and spawn requests and reads the outcome from the
 * recording view and logic, the stored progress, the log and the current scene. Tests that run a
 * table of garages build a rig for each case, while the others use the fixture's model. Close
 * callbacks caught by the logic are run by hand to see what follows a window's closing. The last
 * test measures the built vehicles against the height of the lift.
 */
#include "engine/physics/circle_collider_2d.h"
#include "game/flow/game.h"
#include "garage/garage_backdrop.h"
#include "garage/garage_fixture.h"
#include "progress/game_energy.h"
#include "services/game_service.h"
#include "services/local_game_service.h"
#include "vehicle/car_controller.h"

#include <gtest/gtest.h>

namespace {

using DialogType = DialogWindowModel::DialogType;

TEST_F(GarageTest, ShowsTheVehicleOfEachIdOnTheLiftAndReadsOldOrUnknownIdsSensibly) {
    struct Case {
        int target;
        int shown;
        const char* templateName;
    };
    // Id 5 still shows vehicle 4, while 9 and -1 name no vehicle and fall back to 0.
    for (const Case& c : {Case{5, 4, "Car_4"}, Case{9, 0, "Car_0"}, Case{-1, 0, "Car_0"}}) {
        SCOPED_TRACE(c.target);
        // A rig for each case, so that the shown list and the vehicle slots start empty.
        GarageRig garage;
        garage.model->CheckForSpawn(c.target);
        ASSERT_FALSE(garage.view.shown.empty());
        EXPECT_EQ(garage.view.shown.back(), c.shown);
        engine::GameObject* car = garage.view.cars[static_cast<std::size_t>(c.shown)];
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->name(), c.templateName);
        EXPECT_EQ(car->transform().parent()->gameObject().name(), "CarSpawnPoint");
    }
}

TEST_F(GarageTest, APremiumVehicleAndBackShowsTheBaseVehicleBuiltBefore) {
    model->CheckForSpawn(0);
    engine::GameObject* base = view->cars[0];
    ASSERT_NE(base, nullptr);
    // The first vehicle is there when CheckForSpawn returns; this second one needs frames, so its
    // slot is still null right after the call.
    model->CheckForSpawn(2);
    // Built on a later frame, as the loading indicator shows.
    EXPECT_EQ(view->cars[2], nullptr);
    Frames(3);
    ASSERT_NE(view->cars[2], nullptr);
    EXPECT_FALSE(base->activeSelf());
    model->CheckForSpawn(0);
    // The same pointer as before: the base vehicle was only switched off and is switched on again,
    // not rebuilt.
    EXPECT_EQ(view->cars[0], base);
    EXPECT_TRUE(base->activeSelf());
    EXPECT_FALSE(view->cars[2]->activeSelf());
    EXPECT_EQ(model->car(), base->GetComponent<CarController>());
}

TEST_F(GarageTest, TheShownVehicleStandsStillWithItsDriverHidden) {
    model->CheckForSpawn(0);
    // Half of the check's length is given to settling first; the position is taken after that and
    // must then hold for 60 more frames.
    Frames(30);
    engine::GameObject* car = view->cars[0];
    ASSERT_NE(car, nullptr);
    const engine::Vec2 at = car->transform().position().xy();
    Frames(60);
    EXPECT_FLOAT_EQ(car->transform().position().x, at.x);
    EXPECT_FLOAT_EQ(car->transform().position().y, at.y);
    // The driver has to exist and be inactive: it is hidden, not removed.
    ASSERT_NE(model->car(), nullptr);
    ASSERT_NE(model->car()->Player(), nullptr);
    EXPECT_FALSE(model->car()->Player()->activeSelf());
}

class GarageWithoutTemplatesTest : public GarageTest {
protected:
    GarageWithoutTemplatesTest() : GarageTest(false) {}
};

TEST_F(GarageWithoutTemplatesTest, AMissingVehicleTemplateLeavesTheGarageWithoutAVehicle) {
    model->CheckForSpawn(0);
    // The failure is logged and leaves both the slot and car() null, so callers must be ready for
    // a garage with no vehicle.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Cannot init car: \"Car_0\""));
    EXPECT_EQ(view->cars[0], nullptr);
    EXPECT_EQ(model->car(), nullptr);
}

// GO counts the day first, then takes the fuel the race needs, or opens the no-fuel dialog.
TEST_F(GarageTest, GoTakesTheFuelOfTheRaceItStartsOrOpensTheNoFuelDialog) {
    struct Case {
        bool campaignWon;
        int fuel;
        GameScene loads;  // None: the no-fuel dialog
        int fuelLeft;
    };
    // A campaign race costs 5 (50 leaves 45) and an endless one 10 (12 leaves 2). With 4 or 7 the
    // fuel stays untouched. The 7 would pay for a campaign race but not for the endless one.
    const Case cases[] = {
        {false, 50, GameScene::Trip, 45},
        {false, 4, GameScene::None, 4},
        {true, 12, GameScene::TripEndless, 2},
        // After the campaign the endless amount counts, even when a race's would be there.
        {true, 7, GameScene::None, 7},
    };
    StoreCounting(50);
    ASSERT_TRUE(GameEnergy::Init());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.campaignWon << " " << c.fuel);
        // The fuel carries over between cases, so the difference is added: after the first case 45
        // is left, and reaching 4 adds -41.
        GameEnergy::AddFuel(c.fuel - GameEnergy::GetEnergy());
        GarageRig garage;
        Progress::game().tripIsEnded = c.campaignWon;
        // Days pile up over the cases, so each one compares with its own starting count. The day
        // counts even when the fuel falls short.
        const int days = Progress::statistics().days;
        garage.model->OnGoClick();
        EXPECT_EQ(Progress::statistics().days, days + 1);
        EXPECT_EQ(GameEnergy::GetEnergy(), c.fuelLeft);
        if (c.loads == GameScene::None) {
            ASSERT_EQ(garage.logic->dialogs.size(), 1u);
            EXPECT_EQ(garage.logic->dialogs[0], DialogType::NoFuel);
        } else {
            EXPECT_TRUE(garage.logic->dialogs.empty());
            EXPECT_EQ(Game::CurrentScene(), c.loads);
        }
    }
}

TEST_F(GarageTest, ASecondGoWhileTheRaceLoadsTakesNoMoreFuel) {
    StoreCounting(50);
    ASSERT_TRUE(GameEnergy::Init());
    // Two presses with no frame between them: the first takes 5 of the 50, and the second neither
    // takes fuel (that would leave 40) nor counts a day.
    model->OnGoClick();
    model->OnGoClick();
    EXPECT_EQ(GameEnergy::GetEnergy(), 45);
    EXPECT_EQ(Progress::statistics().days, 1);
}

TEST_F(GarageTest, AreaButtonsWaitForTheCameraToStop) {
    // While the camera moves, the three area buttons are dropped, not queued: after it stops, only
    // the new press leaves a pointer and a camera call.
    view->moving = true;
    model->OnCustomizationClick();
    model->OnPremiumClick();
    model->OnUpgradesClick();
    EXPECT_TRUE(view->pointers.empty());
    view->moving = false;
    model->OnCustomizationClick();
    EXPECT_EQ(view->pointers, std::vector<int>{1});
    EXPECT_EQ(view->cameraCalls, std::vector<bool>{true});
}

// An online service out of reach.
class UnreachableService : public LocalGameService {
public:
    // Everything else stays as in the local service, so the requested tab can be read in both
    // cases.
    bool reachable() const override { return false; }
};

TEST_F(GarageTest, TheGameServiceButtonsOpenTheServiceAndTheConnectionDialogOnlyWhenItIsOutOfReach) {
    struct Case {
        bool reachable;
        std::vector<bool> dialogs;
    };
    // Out of reach, each of the two buttons reports false once; within reach, no connection window
    // is asked for. The unreachable case must come first, because the log is kept between cases
    // and the missing screen's entry from the other one would still be found.
    for (const Case& c : {Case{false, {false, false}}, Case{true, {}}}) {
        SCOPED_TRACE(c.reachable);
        UnreachableService offline;
        LocalGameService local;
        // A reference to one of the two objects, not a copy, so the override of reachable stays in
        // effect.
        LocalGameService& service = c.reachable ? local : offline;
        GameService::Replace(&service);
        // The fixture's view serves both cases, so the entries of the first are dropped.
        view->connection.clear();
        model->OnScoreClick();
        // Read before the achievements button is pressed, so it shows the score button's request
        // alone.
        EXPECT_EQ(service.requestedTab() == LocalGameService::Tab::Leaderboards, c.reachable);
        model->OnAchClick();
        EXPECT_EQ(view->connection, c.dialogs);
        // No screen in this test: asking for it is logged.
        EXPECT_EQ(log_.Contains("no scene \"GameServiceScreen\""), c.reachable);
        // Takes the service out before the local objects it points to go away at the end of the
        // pass.
        GameService::Replace(nullptr);
    }
    EXPECT_TRUE(log_.Contains("ShowAchievements"));
    EXPECT_TRUE(log_.Contains("ShowLeaderBoards"));
}

TEST_F(GarageTest, MailOpensTheMessagesDialogThatRefreshesTheMarkerOnClosing) {
    model->OnMailClick();
    ASSERT_EQ(logic->dialogs, std::vector<DialogType>{DialogType::Messages});
    // Calling an empty std::function throws, so the test stops here if no callback was given.
    ASSERT_TRUE(logic->lastClose);
    logic->lastClose();
    EXPECT_EQ(view->mailUpdates, 1);
}

TEST_F(GarageTest, TheWheelButtonOpensTheWheelThatRefreshesTheCandiesOnClosing) {
    model->OnFortuneClick();
    ASSERT_EQ(logic->fortunes, 1);
    ASSERT_TRUE(logic->lastClose);
    logic->lastClose();
    // A total of one: opening the wheel refreshes nothing, and closing it does so once.
    EXPECT_EQ(view->candyRefreshes, 1);
}

}  // namespace

namespace {

// The height of the lowest point of the wheels. With no wheel it returns 1e9, which fails a
// comparison with the lift in place of passing it.
float LowestWheel(const engine::GameObject& car) {
    std::vector<engine::CircleCollider2D*> wheels;
    car.GetComponentsInChildren<engine::CircleCollider2D>(wheels, true);
    float lowest = 1e9f;
    for (const engine::CircleCollider2D* wheel : wheels) {
        const engine::Vec2 scale = wheel->transform().lossyScale();
        // The radius is in the wheel's own space and grows with the larger of its two scales: a
        // centre at y -5 with radius 0.5 and scale 1.2 reaches down to -5.6.
        lowest = std::min(lowest, wheel->transform().position().y - wheel->radius() * std::max(scale.x, scale.y));
    }
    return lowest;
}

// Each vehicle keeps its own pose (the bike tilted, the jet car larger) with its wheels on the deck.
TEST_F(GarageTest, EveryVehicleStandsOnTheLift) {
    for (int id = 0; id < GarageModel::kVehicles; ++id) {
        SCOPED_TRACE(id);
        // The first vehicle of a new garage is built within CheckForSpawn, so a rig for each id
        // needs no frames to pass before measuring.
        GarageRig garage;
        garage.model->CheckForSpawn(id);
        engine::GameObject* car = garage.view.cars[static_cast<std::size_t>(id)];
        ASSERT_NE(car, nullptr);
        EXPECT_NEAR(LowestWheel(*car), kGarageLiftTop, 0.01f);
    }
}

}  // namespace
