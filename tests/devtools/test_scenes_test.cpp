// The developer test scenes, headless, on the game's own templates: each opens from the list,
// shows what it is there for, answers its switches, lets the keys reach every button and goes
// back on Escape.
#include "combat/enemy_gun.h"
#include "combat/player_controller.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "combat/shared/rockets_pool.h"
#include "devtools/camera_travel.h"
#include "devtools/enemy_scene_controller.h"
#include "devtools/test_level_generator.h"
#include "devtools/test_level_scenes.h"
#include "devtools/test_parallax.h"
#include "devtools/test_rocket_pool.h"
#include "devtools/test_scene_controller.h"
#include "devtools/test_scraps.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/selectable.h"
#include "game/game_scenes.h"
#include "level/level_generator.h"
#include "level/parallax_system.h"
#include "menu/menu_fixture.h"
#include "race/race_logic.h"
#include "vehicle/barrel.h"
#include "vehicle/car2d_health_module_base.h"
#include "vehicle/car_controller.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class TestScenesTest : public MenuTest {
protected:
    TestScenesTest() {
        RegisterGameTemplates();
        test_levels::Register();
    }

    void Open(std::string_view scene) {
        engine().scenes().LoadScene(scene);
        ASSERT_TRUE(WaitFor([&] { return Active(scene); })) << scene;
    }

    bool Active(std::string_view scene) const {
        const engine::Scene* active = engine::Engine::Get().scenes().activeScene();
        return active && active->name() == scene && !engine::Engine::Get().scenes().HasPendingLoads();
    }

    template <class T>
    T* Controller(const char* name) {
        engine::GameObject* object = engine::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    CarController* Car() {
        RaceLogic* race = RaceLogic::instance();
        return race ? race->car.Get() : nullptr;
    }
    // The scene's assembly has started the race and the race has switched the car on.
    bool CarOut() { return Car() && Car()->HealthModule().moduleEnabled(); }
};

struct Shows {
    std::string_view scene;
    const char* what;
    // The frames it may take, then what must hold by then.
    int frames;
    std::function<void()> prepare;
    std::function<bool()> done;
};

TEST_F(TestScenesTest, EachSceneShowsWhatItIsFor) {
    float carStart = 0;
    // Every layer of the background still covers the middle of the view, in every frame.
    bool covered = true;
    auto layersCover = [this, &covered] {
        auto* test = Controller<TestParallax>("TestParallax");
        ParallaxSystem* parallax = test ? test->parallax() : nullptr;
        if (!parallax || parallax->LocationComponent.empty()) return false;
        const float x = test->camera->transform().position().x;
        for (const DecorPart& part : parallax->LocationComponent) {
            bool any = false;
            for (const engine::GameObject* strip : part.Decor) {
                if (!strip) continue;
                const float at = strip->transform().position().x;
                any = any || (at + part.distanceLeft <= x && x <= at + part.distanceRight);
            }
            covered = covered && any;
        }
        return test->camera->transform().position().x > 3000;
    };
    const std::vector<Shows> cases = {
        {TestSceneController::kSceneName, "the car drives on the campaign's track", 900,
         [&] {
             ASSERT_TRUE(WaitFor([&] { return CarOut(); }));
             carStart = Car()->transform().position().x;
         },
         [&] { return Car() && Car()->transform().position().x > carStart + 40; }},
        {EnemySceneController::kSceneName, "the driver shoots the enemies of the row", 1800, [] {},
         [] { return RaceLogic::instance() && RaceLogic::instance()->kills() > 0; }},
        {TestLevelGenerator::kSceneName, "patterns are placed one after another and their contents spawned", 1200, [] {},
         [this] {
             auto* test = Controller<TestLevelGenerator>("TestLevelGenerator");
             return test && test->generator->levelPatterns.size() >= 3 && test->InPlay(0) > 0 && test->InPlay(1) > 0;
         }},
        {TestScraps::kSceneName, "more scraps are thrown than the pool ever made", 2400, [] {},
         [this] {
             auto* test = Controller<TestScraps>("TestScraps");
             const PoolScrapsDynamic* pool = PoolScrapsDynamic::current();
             return test && pool &&
                    test->thrown() > static_cast<int>(pool->activeScraps.size() + pool->stackScraps.size());
         }},
        {TestRocketPool::kSceneName, "the shots reuse the storage's rockets", 1200, [] {},
         [this] {
             auto* test = Controller<TestRocketPool>("TestRocketPool");
             return test && test->shots() > 3 * RocketsPool::kStorageSize &&
                    test->rocketsUsed() <= RocketsPool::kStorageSize && test->rocketsUsed() > 1;
         }},
        {TestParallax::kSceneName, "the layers keep covering the view however far the camera goes", 2400,
         [this] { Controller<TestParallax>("TestParallax")->travel->speed = CameraTravel::kMaxSpeed; }, layersCover},
    };
    for (const Shows& c : cases) {
        SCOPED_TRACE(c.scene);
        // The cheat panel's "Test levels" may come from a race that stands at its end, time stopped.
        Game::OnStateChange(gameState::Finish);
        Open(c.scene);
        c.prepare();
        EXPECT_TRUE(WaitFor(c.done, c.frames)) << c.what;
        for (const engine::LogLine& line : log_.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        log_.lines.clear();
    }
    EXPECT_TRUE(covered) << "a layer of the background left the middle of the view";
}

TEST_F(TestScenesTest, TheSwitchesTurnShootingAndEnemiesOffAndOnAgain) {
    Open(TestSceneController::kSceneName);
    ASSERT_TRUE(WaitFor([&] { return CarOut(); }));
    engine::GameObject* trackEnemies = engine::Find("LevelGenerator")->FindChild("_enemies");
    PlayerController* driver = RaceLogic::instance()->player.Get();
    Press("Shooting");
    Press("EnemiesSwitch");
    EXPECT_FALSE(Car()->CanShoot);
    EXPECT_FALSE(driver->CanShoot);
    EXPECT_FALSE(trackEnemies->activeSelf());
    Press("Shooting");
    Press("EnemiesSwitch");
    EXPECT_TRUE(Car()->CanShoot && driver->CanShoot && trackEnemies->activeSelf());

    Open(EnemySceneController::kSceneName);
    auto* enemies = Controller<EnemySceneController>("EnemySceneController");
    ASSERT_TRUE(WaitFor([&] { return !enemies->row().empty(); }));
    std::vector<EnemyGun*> guns;
    for (engine::GameObject* enemy : enemies->row()) enemy->GetComponentsInChildren(guns, true);
    ASSERT_FALSE(guns.empty());
    auto count = [&](auto on) {
        int n = 0;
        for (engine::GameObject* enemy : enemies->row()) n += on(*enemy) ? 1 : 0;
        return n;
    };
    Press("Shooting");
    for (EnemyGun* gun : guns) EXPECT_FALSE(gun->enabled());
    Press("EnemiesSwitch");
    EXPECT_EQ(count([](engine::GameObject& e) { return e.activeSelf(); }), 0);
    Press("EnemiesSwitch");
    Press("Shooting");
    EXPECT_EQ(count([](engine::GameObject& e) { return e.activeSelf(); }), static_cast<int>(enemies->row().size()));
    for (EnemyGun* gun : guns) EXPECT_TRUE(gun->enabled());
}

TEST_F(TestScenesTest, TheMockButtonsHurtAndMendTheCarAndAddCoins) {
    Open(TestSceneController::kSceneName);
    ASSERT_TRUE(WaitFor([&] { return CarOut(); }));
    Barrel& health = Car()->HealthModule()._Barrel();
    const float full = health.Value();
    const int coins = RaceLogic::instance()->allCoins();
    Press("Damage");
    EXPECT_LT(health.Value(), full);
    Press("Repair");
    EXPECT_FLOAT_EQ(health.Value(), health.MaxValue);
    Press("Coins");
    EXPECT_GE(RaceLogic::instance()->allCoins(), coins + 100);
}

TEST_F(TestScenesTest, AScenesRaceThatEndsStartsTheSceneAgainNotARealRace) {
    for (std::string_view scene : {TestSceneController::kSceneName, EnemySceneController::kSceneName}) {
        SCOPED_TRACE(scene);
        Open(scene);
        ASSERT_TRUE(WaitFor([&] { return CarOut(); }));
        loads.clear();
        PlayerController* driver = RaceLogic::instance()->player.Get();
        driver->HealthModule()._Barrel().Value(-1);
        driver->HealthChanged();
        EXPECT_TRUE(WaitFor([&] { return Loaded(std::string(scene)) && Active(scene); }, 900));
        EXPECT_FALSE(Loaded("Trip"));
        EXPECT_TRUE(WaitFor([&] { return CarOut(); })) << "the race runs again, its time too";
    }
}

TEST_F(TestScenesTest, TheListOpensEverySceneTheKeysReachItsButtonsAndEscapeGoesBack) {
    for (std::string_view scene : test_levels::kTestScenes) {
        SCOPED_TRACE(scene);
        Open(test_levels::kSelectScene);
        Press(std::string(scene).c_str());
        ASSERT_TRUE(WaitFor([&] { return Active(scene); }));

        std::set<std::string> buttons;
        std::vector<engine::Button*> all;
        engine::Find("TestPanel")->GetComponentsInChildren(all);
        for (engine::Button* b : all) buttons.insert(b->gameObject().name());
        std::set<std::string> reached;
        for (std::size_t i = 0; i < 2 * all.size(); ++i) {
            if (const engine::Selectable* s = engine::EventSystem::current()->focus().focused())
                reached.insert(s->gameObject().name());
            TapKey(engine::Key::Tab);
        }
        EXPECT_EQ(reached, buttons);

        TapKey(engine::Key::Escape);
        EXPECT_TRUE(WaitFor([&] { return Active(test_levels::kSelectScene); }));
    }
    Open(test_levels::kTestScenes.back());
    Press("Next");
    EXPECT_TRUE(WaitFor([&] { return Active(test_levels::kTestScenes.front()); })) << "after the last, the first";
}

}  // namespace
