/*
 * Builds the parts of a race that the test scenes share. CreateRace gives an idle race controller,
 * which CreateGenerator takes to build the level; FlatGround replaces the level where only a floor
 * is needed. Both kinds of ground pick the location first, as its colours are taken when the
 * ground is made.
 */
#include "devtools/test_world.h"

#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "combat/shared/rockets_pool.h"
#include "combat/shared/shadow_pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/terrain/hill_segment.h"
#include "game/flow/run_options.h"
#include "level/ground_generator.h"
#include "level/parallax_locations.h"
#include "race/race_logic.h"
#include "race/race_scene_parts.h"

#include <algorithm>

namespace test_world {
namespace {

constexpr float kSegmentLength = 60;

}  // namespace

RaceLogic* CreateRace(const char* scene) {
    auto* race = engine::GameObject::Create("RaceLogic")->AddComponent<RaceLogic>();
    race->SetEnabled(false);
    // Keeps the pointer, not a copy of the name, so the caller's string has to outlive the race; a
    // kSceneName literal does.
    race->restart = [scene] { engine::Engine::Get().scenes().LoadScene(scene); };
    return race;
}

LevelGenerator* CreateGenerator(engine::Camera* camera, RaceLogic* race) {
    // The ground takes the location's colours: picked before anything is placed, as the race does.
    SetRaceLocation(RunOptions::current().location);
    return CreateRaceLevel(camera, race);
}

void FlatGround(float fromX, float toX) {
    SetRaceLocation(RunOptions::current().location);
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    // The last piece is cut to fit: 0 to 130 gives lengths of 60, 60 and 10. An empty or reversed
    // range lays nothing, and a missing template ends the work.
    for (float x = fromX; x < toX; x += kSegmentLength) {
        const float length = std::min(kSegmentLength, toX - x);
        engine::GameObject* ground = templates.Instantiate("Ground", {x, 0, 0});
        if (!ground) return;
        std::vector<engine::HillSegment*> segments;
        ground->GetComponentsInChildren(segments, true);
        for (engine::HillSegment* segment : segments) {
            // Points at equal thirds and the same height keep the piece flat: 20, 40 and 60 for a
            // full one. They are set before Build, which makes the ground from them.
            segment->P1 = {length / 3, 0};
            segment->P2 = {2 * length / 3, 0};
            segment->P3 = {length, 0};
            segment->subdivisions = GroundGenerator::kSubdivisions;
            segment->Build();
        }
    }
}

void FillPools() {
    ShadowPool::Init(kShadows);
    PoolScrapsDynamic::Init(kScraps);
    Pool::Init();
    RocketsPool::instance().Init();
}

}  // namespace test_world
