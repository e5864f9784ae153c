// The raider's pilot leaves his body behind whenever the raider goes off the road, but not when
// the scene itself ends.
#include "combat/pilots_script.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "enemy_fixture.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"

#include <string>
#include <vector>

namespace {

// Each case gets a raider of its own and ends it in one of three ways. The test then looks for a
// piece drawn as a dead pilot among the pieces that have started flying since.
TEST_F(EnemyTest, APilotsBodyFallsWhereverHisRaiderGoesOffTheRoad) {
    struct Case {
        const char* how;
        bool body;
    };
    const Case cases[] = {{"destroyed", true}, {"put away behind the camera", true}, {"gone with the scene", false}};
    PoolScrapsDynamic::Init(4);
    PoolScrapsDynamic& scraps = PoolScrapsDynamic::instance();
    for (const Case& c : cases) {
        engine::GameObject* raider = engine().templates().Instantiate("Dcr_Car_01", {engine::Vec2{40, 0}, 0});
        auto* pilot = raider->GetComponentInChildren<PilotsScript>();
        ASSERT_NE(pilot, nullptr);
        // The drawing is named after the pilot's CharacterNum, so 3 gives "dead_3". The name is
        // built while the raider still exists, because the pilot may be gone by the time it is
        // compared.
        const std::string drawing = "dead_" + std::to_string(pilot->CharacterNum);
        // Pieces from earlier cases may still be flying, so the search below starts at this index
        // and sees only what this case added.
        const std::size_t flying = scraps.activeScraps.size();

        // As a string_view the name is compared by its text; comparing the raw pointers would not
        // do that.
        const std::string_view how = c.how;
        if (how == "destroyed") raider->GetComponent<EnemyController>()->Death();
        else if (how == "put away behind the camera") raider->SetActive(false);
        else engine::Destroy(raider);
        Frames(1);

        // The raider's own wreck may fly with it; the body is the pilot's drawing.
        std::vector<const PoolScrapsDynamic::ScrapDynamic*> bodies;
        for (std::size_t i = flying; i < scraps.activeScraps.size(); ++i) {
            const engine::Sprite* sprite = scraps.activeScraps[i]->sprite->sprite();
            if (sprite && sprite->name.starts_with("dead_")) bodies.push_back(scraps.activeScraps[i]);
        }
        ASSERT_EQ(bodies.size(), c.body ? 1u : 0u) << c.how;
        // No body was expected and none was found, so bodies[0] must not be read. This raider has
        // also been destroyed already and must skip the Destroy below.
        if (!c.body) continue;
        EXPECT_EQ(bodies[0]->sprite->sprite()->name, drawing) << c.how;
        EXPECT_NEAR(bodies[0]->gameObject->transform().position().x, 40, 6) << c.how;
        engine::Destroy(raider);
    }
}

}  // namespace
