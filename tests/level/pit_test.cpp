// A jump gap drawn as a pit: its shape between the two lips, and the ground spawner giving a pit
// to the segment after a gap and to no other.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/sorting_layers.h"
#include "level/ground_generator.h"
#include "level/node_spawner_factory.h"
#include "level/parallax_locations.h"
#include "level/pit_mesh.h"
#include "level/spawner_templates.h"

#include <algorithm>
#include <vector>

namespace {

struct Box {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

Box BoxOf(const engine::Mesh& mesh, engine::Vec2 offset = {}) {
    Box b;
    for (engine::Vec2 v : mesh.vertices) {
        b.minX = std::min(b.minX, v.x + offset.x);
        b.maxX = std::max(b.maxX, v.x + offset.x);
        b.minY = std::min(b.minY, v.y + offset.y);
        b.maxY = std::max(b.maxY, v.y + offset.y);
    }
    return b;
}

float Brightness(engine::Color c) { return c.r + c.g + c.b; }

TEST(PitMeshTest, FillsTheGapFromItsLipsDownToAFloorWithTheGroundUnderIt) {
    const PitLook look = PitLookOf(LookOf(1));
    struct Case {
        const char* name;
        engine::Vec2 nearLip;  // the far lip is at (0, 0)
    };
    for (const Case& c : {Case{"level lips", {-5, 0}}, Case{"the near lip higher", {-6, 1.5f}},
                          Case{"the near lip lower", {-4, -0.8f}}}) {
        SCOPED_TRACE(c.name);
        engine::Mesh behind, inFront;
        BuildPitMeshes(c.nearLip, look, behind, inFront);
        const float floor = std::min(c.nearLip.y, 0.0f) - look.depth;
        const Box back = BoxOf(behind);
        EXPECT_FLOAT_EQ(back.minX, c.nearLip.x) << "from the near lip's cut face";
        EXPECT_FLOAT_EQ(back.maxX, 0) << "to the far lip's";
        EXPECT_FLOAT_EQ(back.maxY, std::max(c.nearLip.y, 0.0f)) << "never above the lips";
        EXPECT_FLOAT_EQ(back.minY, floor);
        ASSERT_EQ(behind.indices.size() % 3, 0u);
        ASSERT_EQ(behind.colors.size(), behind.vertices.size());
        // The far wall, then the two sides: the sides are the darkest, the wall darker than the ground.
        EXPECT_LT(Brightness(behind.colors.back()), Brightness(behind.colors.front()));
        EXPECT_LT(Brightness(behind.colors.front()), Brightness(look.body));

        const Box front = BoxOf(inFront);
        EXPECT_FLOAT_EQ(front.minX, c.nearLip.x);
        EXPECT_FLOAT_EQ(front.maxX, 0);
        EXPECT_FLOAT_EQ(front.maxY, floor + look.floorThickness) << "in front of the car only at the bottom";
        EXPECT_LT(front.maxY, std::min(c.nearLip.y, 0.0f) - 3) << "well under the road";
        EXPECT_FLOAT_EQ(front.minY, floor - look.bodyDepth);
    }
}

class PitSpawnTest : public EngineTest {
protected:
    PitSpawnTest() {
        engine().application().screenWidth = 1000;
        engine().application().screenHeight = 500;
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
        RegisterSpawnerTemplates();
    }

    static GameNode::GroundNode Segment(engine::Vec2 at, float length, float rise) {
        GameNode::GroundNode g;
        g.position = at;
        g.P1 = {length / 3, rise / 3};
        g.P2 = {2 * length / 3, 2 * rise / 3};
        g.P3 = {length, rise};
        return g;
    }

    NodeSpawnerFactory factory;
};

TEST_F(PitSpawnTest, TheSegmentAfterAGapShowsAPitSpanningIt) {
    SpawnerSetup s;
    s.parent = engine::GameObject::Create("_ground");
    s.camera = engine::Camera::main();
    s.templates = {"Ground"};
    s.distance = 100;
    s.stackLength = 4;
    auto* ground = static_cast<GroundGenerator*>(factory.CreateGround(s));
    // A seam, a climb, then a gap of 5 from a lip at 2 down to one at 1.
    ground->AddObjects({Segment({0, 0}, 20, 0), Segment({20, 0}, 20, 2), Segment({45, 1}, 20, 0)});
    Frames(2);
    ASSERT_EQ(ground->activeNodes.size(), 3u);
    EXPECT_FALSE(ground->activeNodes[0]->pit->activeSelf()) << "the first segment has nothing before it";
    EXPECT_FALSE(ground->activeNodes[1]->pit->activeSelf()) << "a seam is no gap";
    const GroundGenerator::Ground& after = *ground->activeNodes[2];
    ASSERT_TRUE(after.pit->activeInHierarchy());
    const Box pit = BoxOf(after.pitBehind->mesh, after.gameObject->transform().position().xy());
    EXPECT_FLOAT_EQ(pit.minX, 40);
    EXPECT_FLOAT_EQ(pit.maxX, 45);
    EXPECT_FLOAT_EQ(pit.maxY, 2);
    EXPECT_LT(pit.minY, 1 - 3) << "a floor well under the lower lip";
    auto& layers = engine::Engine::Get().render().sortingLayers();
    const int vehicles = layers.IndexOf("Vehicles");
    EXPECT_LT(layers.IndexOf(after.pitBehind->sortingLayerName()), vehicles) << "the wall behind what falls in";
    EXPECT_GT(layers.IndexOf(after.pitInFront->sortingLayerName()), vehicles) << "the floor in front of it";
}

}  // namespace
