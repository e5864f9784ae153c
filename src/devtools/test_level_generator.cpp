/*
 * Builds a trip level, logs how long that takes and shows how many patterns and active spawned
 * objects it holds while a camera travels. Build sets up the scene and hands the generator to the
 * component. Start then runs and times the generator and finds the spawner nodes, whose children
 * Update counts for the read-out.
 */
#include "devtools/test_level_generator.h"

#include "devtools/camera_travel.h"
#include "devtools/test_scene_panel.h"
#include "devtools/test_timing.h"
#include "devtools/test_world.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "game/flow/string_extensions.h"
#include "level/level_generator.h"
#include "race/race_scene_parts.h"


void TestLevelGenerator::Start() {
    // Entry 0 names the patterns; the word for spawner i is at i + 1, so the order must follow
    // kSpawners.
    static constexpr std::array<const char*, kSpawners.size() + 1> kKeys{"TEST_PATTERNS", "TEST_GROUND", "TEST_DECOR",
                                                                         "TEST_COLLECTIBLES", "TEST_ENEMIES"};
    for (std::size_t i = 0; i < kKeys.size(); ++i) words_[i] = StringExtensions::Localize(kKeys[i]);
    if (!generator) return;
    {
        // The inner scope ends this stopwatch's life, so the next one starts after Init and the
        // two times do not overlap.
        const test_timing::Stopwatch watch;
        generator->Init(true, true, true, true, true, true, true);
        watch.Log("LevelGenerator.Init");
    }
    const test_timing::Stopwatch watch;
    generator->BuildLevel(GameScene::Trip);
    watch.Log("LevelGenerator.BuildLevel");
    // What the spawned objects draw on: shadows, effects, scraps and the enemies' shots.
    test_world::FillPools();
    // Kept so that Update need not search by name each time; a null entry counts as 0 in InPlay.
    for (std::size_t i = 0; i < kSpawners.size(); ++i) spawners_[i] = generator->gameObject().FindChild(kSpawners[i]);
}

// Children that are switched off do not count: 12 children with 5 active give 5. An index past the
// last spawner gives 0.
int TestLevelGenerator::InPlay(std::size_t spawner) const {
    const engine::GameObject* node = spawner < spawners_.size() ? spawners_[spawner] : nullptr;
    if (!node) return 0;
    int count = 0;
    for (std::size_t i = 0; i < node->childCount(); ++i)
        if (node->child(i)->activeSelf()) ++count;
    return count;
}

void TestLevelGenerator::Update() {
    if (!generator) return;
    // The line below spells out InPlay(0) to InPlay(3) by hand, so a change in the number of
    // spawners must stop the build until the line is adapted.
    static_assert(kSpawners.size() == 4, "one figure a spawner");
    readout.Write("{} {}   {} {}   {} {}   {} {}   {} {}", words_[0], generator->levelPatterns.size(), words_[1],
                  InPlay(0), words_[2], InPlay(1), words_[3], InPlay(2), words_[4], InPlay(3));
}

namespace {

void Build(engine::Scene&) {
    engine::Camera* camera = CreateRaceCamera();
    auto* travel = camera->gameObject().AddComponent<CameraTravel>();
    travel->speed = TestLevelGenerator::kCameraSpeed;
    auto* controller = engine::GameObject::Create("TestLevelGenerator")->AddComponent<TestLevelGenerator>();
    // Must be set before Start runs, because Start builds no level without a generator.
    controller->generator = test_world::CreateGenerator(camera, nullptr);

    TestScenePanel panel(TestLevelGenerator::kSceneName);
    controller->readout.Bind(&panel.readout());
    // The handlers capture the travel component and not the panel, which is a local gone once
    // Build returns.
    panel.Button("Faster", StringExtensions::Localize("TEST_FASTER"), [travel] { travel->Faster(); });
    panel.Button("Slower", StringExtensions::Localize("TEST_SLOWER"), [travel] { travel->Slower(); });
    panel.Finish();
}

}  // namespace

void TestLevelGenerator::Register() { engine::Engine::Get().scenes().RegisterScene(kSceneName, Build); }
