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
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "race/race_scene_parts.h"

namespace {

constexpr float kGroundEnd = 10000;

}  // namespace

void TestScraps::Start() {
    PoolScrapsDynamic::Init(test_world::kScraps);
    const PoolScrapsDynamic& pool = PoolScrapsDynamic::instance();
    for (const auto& [name, scrap] : pool.scrapDict) names_.push_back(name);
}

void TestScraps::Burst() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 at = camera->transform().position();
    const test_timing::Stopwatch watch;
    PoolScrapsDynamic::SpawnScrapsWithForce({at.x + kAhead, kHeight, 0}, names_);
    watch.Log("PoolScrapsDynamic.SpawnScrapsWithForce");
    thrown_ += static_cast<int>(names_.size());
}

void TestScraps::Update() {
    if (automatic && (untilBurst_ -= engine::GameTime().deltaTime) <= 0) {
        untilBurst_ = kInterval;
        Burst();
    }
    const PoolScrapsDynamic* pool = PoolScrapsDynamic::current();
    if (!pool || !readout) return;
    const int flying = static_cast<int>(pool->activeScraps.size());
    // Written only when a figure changes.
    if (thrown_ == shownThrown_ && flying == shownFlying_) return;
    shownThrown_ = thrown_;
    shownFlying_ = flying;
    const int free = static_cast<int>(pool->stackScraps.size());
    readout->SetText(StringExtensions::Localize("TEST_THROWN") + " " + std::to_string(thrown_) + "   " +
                     StringExtensions::Localize("TEST_FLYING") + " " + std::to_string(flying) + "   " +
                     StringExtensions::Localize("TEST_FREE") + " " + std::to_string(free) + "   " +
                     StringExtensions::Localize("TEST_MADE") + " " + std::to_string(flying + free));
}

namespace {

void Build(engine::Scene&) {
    engine::Camera* camera = CreateRaceCamera();
    auto* travel = camera->gameObject().AddComponent<CameraTravel>();
    test_world::FlatGround(-60, kGroundEnd);
    auto* controller = engine::GameObject::Create("TestScraps")->AddComponent<TestScraps>();

    TestScenePanel panel(TestScraps::kSceneName);
    controller->readout = &panel.readout();
    panel.Button("Burst", StringExtensions::Localize("TEST_BURST"), [controller] { controller->Burst(); });
    panel.Switch("Automatic", StringExtensions::Localize("TEST_AUTOMATIC"), true,
                 [controller](bool on) { controller->automatic = on; });
    panel.Button("Faster", StringExtensions::Localize("TEST_FASTER"), [travel] { travel->Faster(); });
    panel.Button("Slower", StringExtensions::Localize("TEST_SLOWER"), [travel] { travel->Slower(); });
    panel.Finish();
}

}  // namespace

void TestScraps::Register() { engine::Engine::Get().scenes().RegisterScene(kSceneName, Build); }
