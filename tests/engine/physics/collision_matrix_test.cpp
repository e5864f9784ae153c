#include "physics_fixture.h"

namespace {

constexpr const char* kLayers = R"(<?xml version="1.0" encoding="utf-8"?>
<PhysicsLayers>
  <layers>
    <layer index="0" name="Default" />
    <layer index="8" name="Ground" />
    <layer index="9" name="Car" />
    <layer index="13" name="Collectible" />
  </layers>
  <tags><tag>Player</tag></tags>
  <ignore>
    <pair a="Collectible" b="Ground" />
    <pair a="Car" b="Car" />
  </ignore>
</PhysicsLayers>)";

}  // namespace

TEST_F(PhysicsTest, CollisionMatrixKeepsTwoLayersApart) {
    std::string error;
    ASSERT_TRUE(world().layers().Parse(kLayers, error)) << error;
    const int ground = world().layers().NameToLayer("Ground");
    const int car = world().layers().NameToLayer("Car");
    const int collectible = world().layers().NameToLayer("Collectible");
    EXPECT_EQ(ground, 8);
    EXPECT_TRUE(world().layers().HasTag("Player"));

    Ground({{-10, 0}, {10, 0}}, ground);
    auto* carBox = Box({-2, 2}, {1, 1}, 1, car);
    auto* coin = Box({2, 2}, {1, 1}, 1, collectible);
    auto* stacked = Box({-2, 4}, {1, 1}, 1, car);
    Seconds(2);
    EXPECT_NEAR(carBox->transform().position().y, 0.5f, 0.03f) << "Car lands on Ground";
    EXPECT_LT(coin->transform().position().y, -5.0f) << "Collectible falls through Ground";
    EXPECT_LT(stacked->transform().position().y, 0.6f) << "Car passes through Car";
}

TEST_F(PhysicsTest, BrokenLayerTablesAreRefusedWhole) {
    const char* broken[] = {
        "<PhysicsLayers><layers><layer index=\"40\" name=\"Far\" /></layers></PhysicsLayers>",
        "<PhysicsLayers><layers><layer index=\"3\" name=\"A\" /><layer index=\"4\" name=\"A\" /></layers></PhysicsLayers>",
        "<PhysicsLayers><ignore><pair a=\"Default\" b=\"Nowhere\" /></ignore></PhysicsLayers>",
        "<Other />",
        "<PhysicsLayers>",
    };
    for (const char* text : broken) {
        engine::PhysicsLayers layers;
        layers.SetCollide(0, 0, false);
        std::string error;
        EXPECT_FALSE(layers.Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(layers.Collide(0, 0)) << "left as it was: " << text;
    }
}

TEST_F(PhysicsTest, TheDefaultQueryMaskFollowsTheTableItWasReadFrom) {
    struct Case {
        const char* text;
        bool parses;
        engine::LayerMask mask;
    } cases[] = {
        {"<PhysicsLayers />", true, engine::LayerMask::Everything()},
        {"<PhysicsLayers><layers><layer index=\"2\" name=\"Ignore Raycast\" /></layers></PhysicsLayers>", true,
         {~(1u << 2)}},
        {"<PhysicsLayers><layers><layer index=\"5\" name=\"Ignore Raycast\" /></layers></PhysicsLayers>", true,
         {~(1u << 5)}},
        {"<PhysicsLayers>", false, {~(1u << 5)}},  // refused: the last table holds
        {"<PhysicsLayers><layers><layer index=\"5\" name=\"Water\" /></layers></PhysicsLayers>", true,
         engine::LayerMask::Everything()},
    };
    engine::PhysicsLayers layers;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(layers.Parse(c.text, error), c.parses) << c.text;
        EXPECT_EQ(layers.defaultQueryMask().value, c.mask.value) << c.text;
    }
}

TEST_F(PhysicsTest, ShippedLayerTableLoads) {
    engine::PhysicsLayers layers;
    const auto text = engine().assets().LoadText(engine::PhysicsLayers::kAssetName);
    ASSERT_TRUE(text.has_value());
    std::string error;
    ASSERT_TRUE(layers.Parse(*text, error)) << error;
    for (const char* name : {"Default", "Ground", "Car", "Player", "Enemy", "Object", "Collectible", "OnlyWheezbangs"})
        EXPECT_GE(layers.NameToLayer(name), 0) << name;
}
