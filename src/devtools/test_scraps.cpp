/*
 * Throws bursts of debris ahead of a travelling camera to show how the pool reuses its pieces.
 * Start fills the pool and collects the scrap names, which Burst then throws all at once, by timer
 * or by button, logging the time taken. Update runs the timer and reads the pool's two lists for
 * the read-out.
 */
#include "devtools/test_scraps.h"

#include "combat/shared/pool_scraps_dynamic.h"
#include "devtools/camera_travel.h"
#include "devtools/test_scene_panel.h"
#include "devtools/test_timing.h"
#include "devtools/test_world.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "game/flow/string_extensions.h"
#include "race/race_scene_parts.h"

namespace {

constexpr float kGroundEnd = 10000;

}  // namespace

void TestScraps::Start() {
    thrownWord_ = StringExtensions::Localize("TEST_THROWN");
    flyingWord_ = StringExtensions::Localize("TEST_FLYING");
    freeWord_ = StringExtensions::Localize("TEST_FREE");
    madeWord_ = StringExtensions::Localize("TEST_MADE");
    PoolScrapsDynamic::Init(test_world::kScraps);
    const PoolScrapsDynamic& pool = PoolScrapsDynamic::instance();
    // The names come from the pool's own dictionary, so this has to follow Init; a burst then asks
    // for each entry once.
    for (const auto& [name, scrap] : pool.scrapDict) names_.push_back(name);
}

void TestScraps::Burst() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 at = camera->transform().position();
    // Started after the camera is found, so the time covers only the spawning.
    const test_timing::Stopwatch watch;
    // Only x follows the camera; the height is fixed above the ground. With the camera at x 100
    // the burst starts at 108, 3.
    PoolScrapsDynamic::SpawnScrapsWithForce({at.x + kAhead, kHeight, 0}, names_);
    watch.Log("PoolScrapsDynamic.SpawnScrapsWithForce");
    // Counts the scraps asked for, without checking how many the pool threw.
    thrown_ += static_cast<int>(names_.size());
}

void TestScraps::Update() {
    // The countdown runs only while automatic is on and starts at zero, so the first burst comes
    // at once. A burst by button leaves the countdown alone.
    if (automatic && (untilBurst_ -= engine::GameTime().deltaTime) <= 0) {
        untilBurst_ = kInterval;
        Burst();
    }
    const PoolScrapsDynamic* pool = PoolScrapsDynamic::current();
    if (!pool) return;
    const std::size_t flying = pool->activeScraps.size();
    const std::size_t free = pool->stackScraps.size();
    // Made is the sum of flying and free: 12 flying and 38 free read as 50. If it holds still
    // while thrown grows, pieces are being reused.
    readout.Write("{} {}   {} {}   {} {}   {} {}", thrownWord_, thrown_, flyingWord_, flying, freeWord_, free, madeWord_,
                  flying + free);
}

namespace {

void Build(engine::Scene&) {
    engine::Camera* camera = CreateRaceCamera();
    auto* travel = camera->gameObject().AddComponent<CameraTravel>();
    test_world::FlatGround(-60, kGroundEnd);
    auto* controller = engine::GameObject::Create("TestScraps")->AddComponent<TestScraps>();

    TestScenePanel panel(TestScraps::kSceneName);
    controller->readout.Bind(&panel.readout());
    panel.Button("Burst", StringExtensions::Localize("TEST_BURST"), [controller] { controller->Burst(); });
    panel.Switch("Automatic", StringExtensions::Localize("TEST_AUTOMATIC"), true,
                 [controller](bool on) { controller->automatic = on; });
    panel.Button("Faster", StringExtensions::Localize("TEST_FASTER"), [travel] { travel->Faster(); });
    panel.Button("Slower", StringExtensions::Localize("TEST_SLOWER"), [travel] { travel->Slower(); });
    panel.Finish();
}

}  // namespace

void TestScraps::Register() { engine::Engine::Get().scenes().RegisterScene(kSceneName, Build); }
