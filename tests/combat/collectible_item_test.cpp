#include "combat/collectible_item.h"
#include "engine/physics/circle_collider_2d.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Type = CollectibleItem::Type;

class CollectibleTest : public WorldTest {
protected:
    // A bare pick-up of a kind that no template carries (enemies pay this way).
    CollectibleItem* Bare(engine::Vec2 at, Type type, int amount) {
        auto* go = engine::GameObject::Create("pick-up");
        go->SetLayer(Layer("Collectible"));
        go->transform().SetPosition({at.x, at.y});
        auto* shape = go->AddComponent<engine::CircleCollider2D>();
        shape->SetRadius(0.5f);
        shape->SetTrigger(true);
        auto* item = go->AddComponent<CollectibleItem>();
        item->SetCollectible(type, amount);
        return item;
    }
};

TEST_F(CollectibleTest, EveryKindReachesTheRaceOnceAndTheItemLeavesPlay) {
    struct Case {
        const char* name;  // a template, or none for a bare pick-up
        Type type;
        int amount;
        const char* tag;
    };
    const Case cases[] = {
        {"Dcr_Coin_1", Type::Coins, 1, "CarMain"},
        {"Dcr_Coin_5", Type::Coins, 5, "Player"},
        {"Dcr_Coin_10", Type::Coins, 10, "CarMain"},
        {"Dcr_Bonus_Candy", Type::Candy, 1, "Player"},
        {"Dcr_Bonus_Refresh", Type::RefreshHealth, 1, "CarMain"},
        {"Dcr_Bonus_Berzerk", Type::Berserker, 1, "CarMain"},
        {"Dcr_Bonus_TripleRocket", Type::TripleRocket, 1, "Player"},
        {"Dcr_Bonus_Fluffy", Type::Flaffy, 1, "CarMain"},
        {"Dcr_Bonus_EnergyField", Type::EnergyField, 1, "CarMain"},
        {nullptr, Type::EnemyCoins, 45, "Player"},
        {nullptr, Type::Default, 3, "CarMain"},
    };
    float x = 0;
    for (const Case& c : cases) {
        CollectibleItem* item = c.name ? Make(c.name, {x, 0})->GetComponentInChildren<CollectibleItem>()
                                       : Bare({x, 0}, c.type, c.amount);
        ASSERT_NE(item, nullptr) << c.name;
        int raised = 0;
        item->OnPickupEvent.Add([&] { ++raised; });
        race.collected.clear();
        Toucher({x, 0}, c.tag);
        Frames(3);
        const std::vector<std::pair<Type, int>> expected{{c.type, c.amount}};
        EXPECT_EQ(race.collected, expected) << (c.name ? c.name : "bare");
        EXPECT_FALSE(item->gameObject().activeSelf()) << (c.name ? c.name : "bare");
        EXPECT_EQ(raised, 1) << (c.name ? c.name : "bare");
        x += 20;
    }
}

TEST_F(CollectibleTest, CarAndDriverTouchingInOneStepTakeItOnceAndOthersNotAtAll) {
    CollectibleItem* coin = Bare({0, 0}, Type::Coins, 5);
    Toucher({0, 0}, "CarMain");
    Toucher({0.2f, 0}, "Player");
    CollectibleItem* untouched = Bare({20, 0}, Type::Coins, 5);
    Toucher({20, 0}, "Untagged");
    Frames(3);
    const std::vector<std::pair<Type, int>> once{{Type::Coins, 5}};
    EXPECT_EQ(race.collected, once);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_TRUE(untouched->gameObject().activeSelf());
}

TEST_F(CollectibleTest, WithoutARaceThePickUpIsStillTaken) {
    IWorldRace::SetCurrent(nullptr);
    CollectibleItem* candy = Bare({0, 0}, Type::Candy, 1);
    Toucher({0, 0}, "Player");
    Frames(2);
    EXPECT_FALSE(candy->gameObject().activeSelf());
    EXPECT_TRUE(race.collected.empty());
}

}  // namespace
