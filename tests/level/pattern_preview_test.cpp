#include "engine/engine_fixture.h"

#include "engine/terrain/hill_segment.h"
#include "level/preview/pattern_preview.h"
#include "level/spawner_templates.h"

namespace {

void ExpectColor(const engine::PixelImage& image, engine::Vec2 pixel, engine::Color c, const char* what) {
    const engine::Color got = image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    EXPECT_NEAR(got.r, c.r, 0.02f) << what;
    EXPECT_NEAR(got.g, c.g, 0.02f) << what;
    EXPECT_NEAR(got.b, c.b, 0.02f) << what;
}

// A flat 40-unit stretch with a start trigger and an enemy that has no template.
GameNode::PatternNode TinyPattern() {
    GameNode::PatternNode p;
    p.name = "Pattern_Tiny";
    GameNode::GroundNode g;
    g.P1 = {13, 0};
    g.P2 = {26, 0};
    g.P3 = {40, 0};
    p.grounds.push_back(g);
    GameNode::TriggerNode t;
    t.position = {10, 0};
    t.method = "CarSpawn";
    t.collider->colliderType = "BoxShape";
    *t.collider->vertices = {{0, 2}, {2, 4}};
    p.triggers.push_back(t);
    GameNode::EnemyNode e;
    e.name = "Nobody";
    e.position = {30, 4};
    p.enemies.push_back(e);
    return p;
}

TEST_F(EngineTest, PatternPreviewDrawsGroundSkyTriggerOutlineAndStandIns) {
    RegisterSpawnerTemplates();
    engine::GameObject* sample = engine().templates().Instantiate("Ground");
    const engine::Color groundColor = sample->GetComponent<engine::HillSegment>()->look.bodyColor;
    engine::Destroy(sample);

    PreviewOptions options;
    options.height = 120;
    PatternPreview preview(engine(), TinyPattern(), options);
    const PreviewFrame& frame = preview.frame();
    const engine::PixelImage image = preview.Pixels();
    ASSERT_EQ(image.width, frame.width);
    ASSERT_EQ(image.height, 120);

    ExpectColor(image, frame.ToPixel({20, -5}), groundColor, "ground body below the surface");
    ExpectColor(image, frame.ToPixel({20, 8}), PatternPreview::kSky, "sky above it");
    ExpectColor(image, frame.ToPixel({9, 2}), TriggerColor("CarSpawn"), "left edge of the trigger zone");
    ExpectColor(image, frame.ToPixel({10, 2}), PatternPreview::kSky, "inside the trigger zone");
    EXPECT_EQ(preview.standIns(), std::vector<std::string>{"Nobody"});
}

TEST(PreviewFrame, LongPatternKeepsItsWholeLengthAtTheWidthCap) {
    const PreviewFrame frame = FrameFor({{-10, -5}, {990, 5}}, 100, 500);
    EXPECT_EQ(frame.width, 500);
    EXPECT_EQ(frame.height, 100);
    EXPECT_NEAR(frame.ToPixel({-10, 0}).x, 0, 0.01f);
    EXPECT_NEAR(frame.ToPixel({990, 0}).x, 500, 0.01f);
    // Uncapped, the height fits the extent and the width follows.
    EXPECT_EQ(FrameFor({{0, 0}, {40, 10}}, 100, 500).width, 400);
}

}  // namespace
