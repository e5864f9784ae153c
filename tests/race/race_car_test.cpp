// A race with the car: the vehicle of the progress with its driver, the coin counters, the
// driver's death crediting the race, and the keyboard and pointer controls.
#include "combat/player_controller.h"
#include "combat/shared/shadow.h"
#include "combat/shared/shadow_pool.h"
#include "engine/core/input.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/xml/xml.h"
#include "game/flow/control_bindings.h"
#include "game/flow/desktop_config.h"
#include "game/flow/game.h"
#include "progress/progress.h"
#include "race/idle_race.h"
#include "race/race_logic.h"
#include "vehicle/car_fixture.h"
#include "vehicle/car_follow.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Key;

class RaceCarTest : public CarTest {
protected:
    RaceCarTest() {
        Ground({{-100, 0}, {3000, 0}});
        CreateMainCamera();
        race = CreateIdleRaceLogic();
        Frames(1);
    }

    void StartRace(int activeCar = 0) {
        Progress::game().activeCar = activeCar;
        RaceLogic::Init(2000, true, false);
        Frames(1);
        ASSERT_NE(race->car.Get(), nullptr);
        ASSERT_NE(race->player.Get(), nullptr);
    }

    CarController* Car() { return race->car.Get(); }
    PlayerController* Driver() { return race->player.Get(); }

    RaceLogic* race = nullptr;
};

class RaceStartTest : public RaceCarTest, public ::testing::WithParamInterface<int> {};

TEST_P(RaceStartTest, TheActiveCarStartsWithItsDriverAndDrivesByItself) {
    const int stored = GetParam();
    const int expected = stored == kVehicleCount ? kVehicleCount - 1 : stored;
    StartRace(stored);
    EXPECT_EQ(Progress::game().activeCar, expected) << "a sixth vehicle is kept as the fifth";
    EXPECT_EQ(Car()->thisCar, expected);
    EXPECT_NE(Car()->gameObject().name().find("Car_" + std::to_string(expected)), std::string::npos);
    EXPECT_EQ(Game::raceCar(), Car());
    EXPECT_EQ(Game::racePlayer(), Driver());
    EXPECT_EQ(Game::currentState(), gameState::Race);
    EXPECT_EQ(IEnemyRace::current(), race);
    EXPECT_EQ(IWorldRace::current(), race);
    EXPECT_EQ(race->Driver(), &Driver()->gameObject());
    EXPECT_EQ(engine::Find(RaceLogic::kPlaceholderName), nullptr);
    EXPECT_NEAR(Car()->transform().position().x, 0, 0.5f);

    Seconds(5);
    const float driven = Driver()->transform().position().x - race->startPos.x;
    EXPECT_GT(driven, 15) << "vehicle " << expected;
    EXPECT_GT(Driver()->transform().position().y, -1) << "on the ground, not through it";
    EXPECT_EQ(race->distanceCoins(), static_cast<int>(driven / RaceLogic::kDistancePerCoin));
    EXPECT_EQ(race->allCoins(), race->distanceCoins());
    ASSERT_NE(CarFollow::instance(), nullptr);
    EXPECT_NEAR(engine::Camera::main()->transform().position().x, Driver()->transform().position().x, 25);

    race->SetEnabled(false);
    EXPECT_EQ(IEnemyRace::current(), nullptr);
    EXPECT_EQ(IWorldRace::current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RaceStartTest, ::testing::Values(0, 2, kVehicleCount));

TEST_F(RaceCarTest, CollectAddsToTheCounterOfItsKind) {
    StartRace();
    struct Case {
        CollectibleItemType type;
        int amount;
        int collected, kill, candy;
    };
    const Case cases[] = {
        {CollectibleItemType::Coins, 5, 5, 0, 0},       {CollectibleItemType::EnemyCoins, 7, 0, 7, 0},
        {CollectibleItemType::Candy, 3, 0, 0, 1},       {CollectibleItemType::Default, 9, 0, 0, 0},
        {CollectibleItemType::EnergyField, 9, 0, 0, 0}, {CollectibleItemType::Coins, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const int collected = race->collectedCoins(), kill = race->enemyKilledCoins(), candy = race->candyOnLevel;
        const int coinsCollected = Progress::statistics().coinsCollected;
        IWorldRace::current()->Collect(c.type, c.amount);
        const int what = static_cast<int>(c.type);
        EXPECT_EQ(race->collectedCoins() - collected, c.collected) << what;
        EXPECT_EQ(race->enemyKilledCoins() - kill, c.kill) << what;
        EXPECT_EQ(race->candyOnLevel - candy, c.candy) << what;
        EXPECT_EQ(Progress::statistics().coinsCollected - coinsCollected, c.collected) << what;
        EXPECT_EQ(race->allCoins(), race->collectedCoins() + race->enemyKilledCoins() + race->distanceCoins()) << what;
    }

    race->OnPlayerHouseState(true);
    IEnemyRace::current()->Collect(CollectibleItemType::EnemyCoins, 4);
    EXPECT_EQ(Progress::statistics().killsInHouse, 1);
    IEnemyRace::current()->Collect(CollectibleItemType::RefreshHealth, 1);
    IEnemyRace::current()->Collect(CollectibleItemType::Berserker, 1);
    Frames(1);
    EXPECT_EQ(Car()->RestoredValue, Car()->RestoreHealthVelue) << "the repair charge went to the shield";
    EXPECT_TRUE(Car()->IsBerserker);
}

TEST_F(RaceCarTest, TheShownTotalNeverDropsWithACounter) {
    StartRace();
    const int total = race->allCoins();
    race->SetDistanceCoins(race->distanceCoins() + 3);
    EXPECT_EQ(race->allCoins(), total + 3);
    race->SetDistanceCoins(race->distanceCoins() - 1);
    EXPECT_EQ(race->allCoins(), total + 3) << "driving back lowers the counter, not the total";
    race->SetCollectedCoins(race->collectedCoins() + 1);
    EXPECT_EQ(race->allCoins(), total + 3);
}

TEST_F(RaceCarTest, TheDriversDeathCreditsTheRaceOnceAndSavesIt) {
    StartRace();
    Seconds(2);
    Progress::game().currency = 100;
    Progress::statistics().distanceMaxReached = 5;
    race->Collect(CollectibleItemType::Coins, 10);
    race->Collect(CollectibleItemType::EnemyCoins, 30);
    race->Collect(CollectibleItemType::Candy, 1);
    const int earned = 40 + race->distanceCoins();
    const int candy = Progress::game().candy;

    Driver()->Death();
    EXPECT_TRUE(race->playerDead);
    EXPECT_EQ(Progress::game().currency, 100 + earned);
    EXPECT_EQ(Progress::game().candy, candy + 1);
    EXPECT_EQ(Progress::statistics().highscoreLeaderboard, earned);
    EXPECT_EQ(Progress::statistics().deathsCount, 1);
    EXPECT_EQ(Progress::statistics().distanceMaxReachedPrevious, 5);
    EXPECT_GT(Progress::statistics().distanceMaxReached, 5);
    EXPECT_GT(Progress::statistics().distanceRide, 0);
    EXPECT_EQ(Game::currentState(), gameState::Finish);

    const auto stored = engine::Preferences().GetString(ProgressBase<Progress>::Key<Progress::Game>("p_game"));
    ASSERT_TRUE(stored.has_value());
    Progress::Game saved;
    ASSERT_TRUE(engine::xml::Deserialize(*stored, saved));
    EXPECT_EQ(saved.currency, 100 + earned);

    Driver()->OnDie.Raise();
    EXPECT_EQ(Progress::game().currency, 100 + earned) << "credited once";
    EXPECT_EQ(Progress::statistics().deathsCount, 1);

    Frames(static_cast<int>(RaceLogic::kEndDelay * 60) - 10);
    EXPECT_NE(Game::CurrentScene(), GameScene::Trip);
    Frames(20);
    EXPECT_EQ(Game::CurrentScene(), GameScene::Trip) << "the race starts again";
}

float DrawnWidth(engine::GameObject& object) {
    std::vector<engine::SpriteRenderer*> sprites;
    object.GetComponentsInChildren(sprites);
    engine::Bounds2D all{}, one{};
    bool any = false;
    for (const engine::SpriteRenderer* sprite : sprites)
        if (engine::WorldBounds(*sprite, one)) {
            if (any) all.Encapsulate(one); else all = one;
            any = true;
        }
    return all.width();
}

TEST_F(RaceCarTest, TheDriversShadowIsAwayWhileHeRidesAndUnderHimOnFoot) {
    ShadowPool::Init(4);
    StartRace();
    auto* driver = Driver()->gameObject().GetComponent<Shadow>();
    auto* car = Car()->gameObject().GetComponent<Shadow>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(car, nullptr);
    Seconds(1);
    EXPECT_EQ(driver->transformShadow.Get(), nullptr) << "riding, under the car's";
    ASSERT_NE(car->transformShadow.Get(), nullptr);
    EXPECT_TRUE(car->transformShadow->activeSelf());

    Driver()->OutCar();
    Seconds(0.5);
    ASSERT_NE(driver->transformShadow.Get(), nullptr);
    EXPECT_TRUE(driver->transformShadow->activeSelf());
    EXPECT_NEAR(driver->transformShadow->transform().position().x, Driver()->transform().position().x, 1e-3f);
    EXPECT_NEAR(driver->transformShadow->transform().position().y, 0, 1e-3f) << "on the ground";
    // Measured as he got out; his running pose since is a little wider or narrower.
    const float onFoot = DrawnWidth(Driver()->gameObject());
    EXPECT_NEAR(driver->size, onFoot, 0.1f * onFoot) << "as wide as he is on foot";

    Driver()->InCar();
    Frames(1);
    EXPECT_EQ(driver->transformShadow.Get(), nullptr);
    EXPECT_FALSE(driver->isActiveAndEnabled());
}

// Thrown back behind the start (a blast, a ram), the driver keeps his coins: the way back owes none.
TEST_F(RaceCarTest, FallingBackBehindTheStartCostsNoCoins) {
    StartRace();
    race->startPos.x = Driver()->transform().position().x + 50;
    Frames(2);
    EXPECT_EQ(race->distanceCoins(), 0);
    EXPECT_EQ(race->allCoins(), 0);
}

TEST_F(RaceCarTest, AnEndlessRunStartsFarOutAndCountsOnlyTheRideDone) {
    Ground({{RaceLogic::kEndlessStartX - 100, 0}, {RaceLogic::kEndlessStartX + 1000, 0}});
    Game::LoadLevel(GameScene::TripEndless);
    StartRace();
    EXPECT_NEAR(Car()->transform().position().x, RaceLogic::kEndlessStartX, 0.5f);
    Seconds(3);
    const float ridden = Driver()->transform().position().x - RaceLogic::kEndlessStartX;
    Driver()->Death();
    EXPECT_NEAR(Progress::statistics().distanceRide, ridden, 2);
}

TEST_F(RaceCarTest, KeysPadButtonsAndPressesReachTheCarAsBound) {
    StartRace();
    Seconds(1);
    const engine::Application& app = engine().application();
    const float w = static_cast<float>(app.screenWidth), h = static_cast<float>(app.screenHeight);
    engine::Input& input = engine().input();
    struct Press {
        const char* name;
        Key key;  // Key::None and PadButton::None: the pointer at x
        engine::PadButton pad;
        float x;
    };
    auto hold = [&](const Press& p, bool down) {
        if (p.key != Key::None) {
            input.SetKey(p.key, down);
        } else if (p.pad != engine::PadButton::None) {
            input.SetPadButton(p.pad, down);
        } else {
            input.SetMousePosition({p.x * w, 0.5f * h});
            input.SetMouseButton(0, down);
        }
    };
    ControlBindings rebound = ControlBindings::Defaults();
    ASSERT_TRUE(rebound.BindKey(ControlAction::Jump, 0, Key::J).bound());

    const Press jumps[] = {{"Space", Key::Space, {}, 0}, {"Up", Key::Up, {}, 0}, {"pad A", Key::None, engine::PadButton::A, 0},
                           {"left half", Key::None, {}, 0.2f}, {"J, rebound", Key::J, {}, 0}};
    for (const Press& p : jumps) {
        if (p.key == Key::J) DesktopConfig::instance().SetBindings(rebound);
        Seconds(2);
        ASSERT_EQ(Car()->jumpNum, 0) << p.name;
        hold(p, true);
        Frames(1);
        EXPECT_EQ(Car()->jumpNum, 1) << p.name;
        Frames(5);
        EXPECT_GT(Car()->Body()->velocity().y, 1) << p.name;
        hold(p, false);
    }
    Seconds(2);
    hold(jumps[0], true);
    Frames(1);
    EXPECT_EQ(Car()->jumpNum, 0) << "Space jumps no more once J took its place";
    hold(jumps[0], false);
    DesktopConfig::instance().Reset();

    const Press fires[] = {{"LeftCtrl", Key::LeftCtrl, {}, 0}, {"Right", Key::Right, {}, 0},
                           {"pad X", Key::None, engine::PadButton::X, 0}, {"right half", Key::None, {}, 0.8f}};
    for (const Press& p : fires) {
        Seconds(3);
        const int shot = Progress::statistics().rocketsShot;
        const int jumped = Car()->jumpNum;
        hold(p, true);
        Frames(30);
        EXPECT_EQ(Progress::statistics().rocketsShot, shot + 1) << p.name << ": one salvo per press";
        EXPECT_EQ(Car()->jumpNum, jumped) << p.name;
        hold(p, false);
        Frames(1);
    }
}

}  // namespace
