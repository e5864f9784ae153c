/*
 * Checks how projectiles are stored under a key and handed out. Init with values makes 35 inactive
 * instances of a template for a new key, while Init without arguments takes up storages already
 * placed below the pool. GetRocket returns an idle instance or null, and the caller makes it busy
 * by activating its node.
 */
#include "combat/combat_fixture.h"
#include "combat/shared/item_base.h"
#include "combat/shared/rockets_pool.h"

#include <gtest/gtest.h>

namespace {

using RocketsPoolTest = CombatTest;

TEST_F(RocketsPoolTest, KeyHoldsThirtyFiveInstancesWithItsValuesAndKeepsTheFirstRegistration) {
    RocketsPool& pool = RocketsPool::instance();
    EXPECT_EQ(pool.gameObject().name(), "RocketPool");
    pool.Init(4, 2, 30, 10, 7, 3, kRocketTemplate, "Car");
    // The key is taken, so this call must change nothing: the checks below still find rocket
    // templates and the values of the first call.
    pool.Init(9, 9, 99, 99, 99, 99, kBulletTemplate, "Car");
    ASSERT_EQ(pool.Items.size(), 1u);
    const RocketsPool::Item& item = pool.Items[0];
    ASSERT_EQ(item.Storage.size(), 35u);
    EXPECT_EQ(pool.gameObject().FindChild("Storage_Car")->childCount(), 35u);
    for (IItemBase* p : item.Storage) {
        EXPECT_FALSE(p->Node()->activeSelf());
        EXPECT_EQ(p->Node()->name(), kRocketTemplate);
        EXPECT_EQ((std::array{p->FlyTime(), p->AngularSpeed(), p->Speed(), p->Damage(), p->Force(), p->Radius()}),
                  (std::array{4.f, 2.f, 30.f, 10.f, 7.f, 3.f}));
    }

    pool.UpdateModuleValues(25, "Car");
    for (IItemBase* p : item.Storage) EXPECT_EQ(p->Damage(), 25);
}

TEST_F(RocketsPoolTest, BusyOrUnknownKeysGiveNoProjectile) {
    RocketsPool& pool = RocketsPool::instance();
    pool.Init(10, 0, 10, 1, 0, 0, kBulletTemplate, "Zor");
    EXPECT_EQ(pool.GetRocket("nobody"), nullptr);
    for (int i = 0; i < 35; ++i) {
        IItemBase* p = pool.GetRocket("Zor");
        ASSERT_NE(p, nullptr) << i;
        // GetRocket alone reserves nothing. Until the node is active the instance still counts as
        // free and could be handed out again.
        p->Node()->SetActive(true);
        p->Go(nullptr);
    }
    EXPECT_EQ(pool.GetRocket("Zor"), nullptr);
    EXPECT_TRUE(pool.GetRockets("Zor").empty());

    // One instance out of 35 becomes idle, so the pool can only answer with that one.
    pool.Items[0].Storage[7]->Node()->SetActive(false);
    EXPECT_EQ(pool.GetRocket("Zor"), pool.Items[0].Storage[7]);
}

TEST_F(RocketsPoolTest, InitTakesUpTheStoragesPlacedInTheScene) {
    RocketsPool& pool = RocketsPool::instance();
    // The key is what follows "Storage_", including any further underscore, so this storage
    // answers to "Zor_6".
    auto* storage = engine::GameObject::Create("Storage_Zor_6", &pool.gameObject());
    for (int i = 0; i < 3; ++i) {
        // Each projectile sits one level down inside a holder, so the pool must look below the
        // storage's direct children.
        auto* holder = engine::GameObject::Create("holder", storage);
        engine().templates().Instantiate(kBulletTemplate, holder)->SetActive(false);
    }
    // Neither a child with another kind of name nor the empty storage after it may turn into an
    // item.
    engine::GameObject::Create("Decor", &pool.gameObject());
    engine::GameObject::Create("Storage_After", &pool.gameObject());

    pool.Init();
    ASSERT_EQ(pool.Items.size(), 1u);
    EXPECT_EQ(pool.Items[0].ItemName, "Zor_6");
    EXPECT_EQ(pool.Items[0].Storage.size(), 3u);
    EXPECT_NE(pool.GetRocket("Zor_6"), nullptr);
}

}  // namespace
