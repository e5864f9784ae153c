/*
 * Builds a test scene with a race on flat ground and a row of enemies ahead of the car, with
 * switches and buttons to control them. Build makes the scene's objects and hands the controller
 * its race; Start then launches Assemble, which fills the pools, waits a frame, sets up the race
 * and places the row. The row is made from the enemy templates, bosses left out, and the switches
 * act on the enemies and guns gathered there.
 */
#include "devtools/enemy_scene_controller.h"

#include "combat/enemy_controller.h"
#include "combat/enemy_gun.h"
#include "combat/enemy_templates.h"
#include "devtools/test_scene_panel.h"
#include "devtools/test_world.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/flow/string_extensions.h"
#include "race/race_logic.h"
#include "race/race_scene_parts.h"

#include <algorithm>
#include <string>

namespace {

// Long enough that the car is still on it when the last enemy is far behind.
constexpr float kGroundEnd = 2000;

}  // namespace

void EnemySceneController::Start() {
    enemiesWord_ = StringExtensions::Localize("TEST_ENEMIES");
    killsWord_ = StringExtensions::Localize("TEST_KILLS");
    StartRoutine(Assemble());
}

engine::Routine EnemySceneController::Assemble() {
    test_world::FillPools();
    // The ground's colliders are in the world from the first step on.
    co_await engine::WaitFrames{1};
    RaceLogic::Init(kGroundEnd, true, false);
    PlaceRow();
    // The switches may have been moved during the frame of waiting, when there was nothing to act
    // on, so their state is applied now.
    SetShooting(shooting);
    SetEnemies(enemies);
}

void EnemySceneController::PlaceRow() {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    const std::vector<std::string> bosses = BossTemplateNames();
    engine::GameObject* driver = race ? race->Driver() : nullptr;
    float x = kFirstX;
    for (const std::string& name : EnemyTemplateNames()) {
        // The main boss ends the campaign when it dies; it has a fight of its own.
        if (std::find(bosses.begin(), bosses.end(), name) != bosses.end()) continue;
        engine::GameObject* enemy = templates.Instantiate(name, {x, 0, 0});
        if (!enemy) continue;
        if (auto* controller = enemy->GetComponent<EnemyController>()) {
            // Flying enemies are lifted from the ground to height 6 at the same x.
            if (controller->Type == EnemyType::flyEnemy) enemy->transform().SetPosition({x, kFlightHeight, 0});
            controller->SetTarget(driver);
        }
        enemy->GetComponentsInChildren(guns_, true);
        row_.push_back(enemy);
        // Moves on only after an enemy was placed, so skipped names leave no gap: 40, 54, 68 and
        // so on.
        x += kSpacing;
    }
}

void EnemySceneController::SetShooting(bool on) {
    shooting = on;
    for (EnemyGun* gun : guns_) gun->SetEnabled(on);
}

void EnemySceneController::SetEnemies(bool on) {
    enemies = on;
    for (engine::GameObject* enemy : row_) enemy->SetActive(on);
}

void EnemySceneController::Update() {
    // row_ is not shortened when an enemy dies, so the first number is the enemies placed, not
    // those left; the kills stand beside it.
    if (race) readout.Write("{} {}   {} {}", enemiesWord_, row_.size(), killsWord_, race->kills());
}

namespace {

void Build(engine::Scene&) {
    CreateRaceCamera();
    // The ground starts 60 behind the origin and ends at the same kGroundEnd that Assemble passes
    // to RaceLogic::Init.
    test_world::FlatGround(-60, kGroundEnd);
    RaceLogic* race = test_world::CreateRace(EnemySceneController::kSceneName);
    auto* controller = engine::GameObject::Create("EnemySceneController")->AddComponent<EnemySceneController>();
    // PlaceRow and Update read this; without it the enemies would get no driver as their target
    // and the read-out would not be written.
    controller->race = race;

    TestScenePanel panel(EnemySceneController::kSceneName);
    controller->readout.Bind(&panel.readout());
    panel.Switch("Shooting", StringExtensions::Localize("TEST_SHOOTING"), true,
                 [controller](bool on) { controller->SetShooting(on); });
    panel.Switch("EnemiesSwitch", StringExtensions::Localize("TEST_ENEMIES"), true,
                 [controller](bool on) { controller->SetEnemies(on); });
    panel.Button("Fire", StringExtensions::Localize("TEST_FIRE"), [race] { race->onFire(); });
    panel.Button("Jump", StringExtensions::Localize("TEST_JUMP"), [race] { race->onJump(); });
    panel.Finish();
}

}  // namespace

void EnemySceneController::Register() { engine::Engine::Get().scenes().RegisterScene(kSceneName, Build); }
