/*
 * Checks that a bonus group can be used again after its pick-up was taken. A car is moved onto the
 * displaced pick-up, which switches off both the pick-up and the group; switching the group on
 * must then bring the part back, active and in its first local position.
 */
#include "combat/collectible_item.h"
#include "combat/position_saver.h"
#include "combat/world_fixture.h"

#include <gtest/gtest.h>

namespace {

class PositionSaverTest : public WorldTest {};

TEST_F(PositionSaverTest, ReusedGroupComesBackWholeAfterItsPickUpWasTakenAndMoved) {
    engine::GameObject* group = Make("Dcr_Bonus_Refresh", {10, 2});
    auto* item = group->GetComponentInChildren<CollectibleItem>();
    ASSERT_NE(item, nullptr);
    engine::GameObject& part = item->gameObject();
    const engine::Vec3 home = part.transform().localPosition();

    engine::GameObject& car = Toucher({-20, 0}, "CarMain")->gameObject();
    // The second round shows that the restored group can be taken and restored again, not just
    // once.
    for (int round = 0; round < 2; ++round) {
        part.transform().SetLocalPosition({0.4f, -0.3f, 0});  // knocked aside during play
        car.transform().SetPosition({10, 2, 0});
        Frames(3);
        EXPECT_FALSE(part.activeSelf()) << round;
        EXPECT_FALSE(group->activeSelf()) << "the group leaves play with its pick-up, round " << round;

        // The car leaves before the group returns, otherwise it would touch the pick-up again at
        // once.
        car.transform().SetPosition({-20, 0, 0});
        Frames(1);
        group->SetActive(true);
        EXPECT_TRUE(part.activeSelf()) << round;
        EXPECT_EQ(part.transform().localPosition(), home) << round;
    }
    EXPECT_EQ(race.collected.size(), 2u);
}

}  // namespace
