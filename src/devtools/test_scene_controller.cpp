/*
 * Assembles a playable race in steps and lets its shooting and enemies be switched meanwhile.
 * Build creates the race controller, the generator and the panel; Start launches Assemble, which
 * builds the level, waits for the ground and then starts the race. The two switches store their
 * wish in the fields at once, and Assemble applies it when the car and the enemies' node can be
 * reached.
 */
#include "devtools/test_scene_controller.h"

#include "combat/player_controller.h"
#include "devtools/mock_logic_gui.h"
#include "devtools/test_scene_panel.h"
#include "devtools/test_world.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "game/flow/game_state.h"
#include "game/flow/run_options.h"
#include "game/flow/string_extensions.h"
#include "level/level_generator.h"
#include "level/parallax_system.h"
#include "race/race_logic.h"
#include "race/race_scene_parts.h"
#include "vehicle/car_controller.h"

void TestSceneController::Start() { StartRoutine(Assemble()); }

// The order matters: BuildLevel yields the finish that RaceLogic::Init needs, and the pools are
// filled before the race starts.
engine::Routine TestSceneController::Assemble() {
    generator->Init(true, true, true, true, true, true, true);
    const float finish = generator->BuildLevel(GameScene::Trip);
    test_world::FillPools();
    ParallaxSystem::Create(engine::Camera::main(), RunOptions::current().location);
    // The car is set down on the ground, which the ground spawner lays in its first frames.
    co_await engine::WaitFrames{2};
    RaceLogic::Init(finish, true, false);
    generator->InitEnemies();
    // Until this is found SetEnemies can only note the wish. The two calls below apply whatever
    // was switched during the wait.
    enemyNode_ = generator->gameObject().FindChild("_enemies");
    SetShooting(shooting);
    SetEnemies(enemies);
}

// Looks up the car and the driver at each call and allows for either being absent, since the
// switch also works before the race has them.
void TestSceneController::SetShooting(bool on) {
    shooting = on;
    if (!race) return;
    if (CarController* car = race->car.Get()) car->CanShoot = on;
    if (PlayerController* driver = race->player.Get()) driver->CanShoot = on;
}

// Switches the parent node, so the enemies under it go on and off together.
void TestSceneController::SetEnemies(bool on) {
    enemies = on;
    if (enemyNode_) enemyNode_->SetActive(on);
}

namespace {

void Build(engine::Scene&) {
    engine::Camera* camera = CreateRaceCamera();
    RaceLogic* race = test_world::CreateRace(TestSceneController::kSceneName);
    auto* controller = engine::GameObject::Create("TestSceneController")->AddComponent<TestSceneController>();
    // Both pointers are filled in here because Assemble uses them without a check.
    controller->race = race;
    controller->generator = test_world::CreateGenerator(camera, race);

    TestScenePanel panel(TestSceneController::kSceneName);
    panel.Button("Fire", StringExtensions::Localize("TEST_FIRE"), [race] { race->onFire(); });
    panel.Button("Jump", StringExtensions::Localize("TEST_JUMP"), [race] { race->onJump(); });
    // The initial true of both switches matches the controller's defaults; change them together,
    // or the caption and the state disagree.
    panel.Switch("Shooting", StringExtensions::Localize("TEST_SHOOTING"), true,
                 [controller](bool on) { controller->SetShooting(on); });
    panel.Switch("EnemiesSwitch", StringExtensions::Localize("TEST_ENEMIES"), true,
                 [controller](bool on) { controller->SetEnemies(on); });
    auto* mock = controller->gameObject().AddComponent<MockLogicGUI>();
    // The race is set before the mock meets the panel, and that happens before Finish, which
    // places only the buttons added so far.
    mock->race = race;
    mock->AddTo(panel);
    panel.Finish();
}

}  // namespace

void TestSceneController::Register() { engine::Engine::Get().scenes().RegisterScene(kSceneName, Build); }
