// A booster dropped ahead of the car comes down onto the road at the height of the car's hull;
// over a gap it stays where it was dropped.
#include "combat/collectible_item.h"
#include "combat/ground_drop.h"
#include "combat/shared/pool.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

class GroundDropTest : public WorldTest {};

TEST_F(GroundDropTest, ADroppedBoosterSettlesOverTheRoadAndIsThereToBeTaken) {
    Ground({{-50, 3}, {50, 3}});
    Pool::Init();
    struct Case {
        engine::Vec2 at;
        float restsAt;
    };
    for (const Case& c : {Case{{10, 28}, 3 + 2.5f}, Case{{80, 28}, 28}}) {
        engine::GameObject* booster = Pool::Animate(Pool::Objects::TripleRockets, {c.at.x, c.at.y, 0});
        ASSERT_NE(booster, nullptr);
        ASSERT_NE(booster->GetComponent<GroundDrop>(), nullptr);
        Seconds(1);
        if (c.restsAt < c.at.y) {
            EXPECT_GT(booster->transform().position().y, c.restsAt) << "it sinks, it does not jump down";
        }
        Seconds(2);
        EXPECT_FLOAT_EQ(booster->transform().position().y, c.restsAt) << c.at.x;
        EXPECT_FLOAT_EQ(booster->transform().position().x, c.at.x);
    }
    Toucher({10, 3 + 2.5f}, "CarMain");
    Frames(2);
    ASSERT_EQ(race.collected.size(), 1u);
    EXPECT_EQ(race.collected[0].first, CollectibleItemType::TripleRocket);
}

}  // namespace
