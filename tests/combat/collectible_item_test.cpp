#include "combat/collectible_item.h"
#include "combat/zor_template.h"
#include "engine/physics/circle_collider_2d.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_templates.h"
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

// The car's hull rides above its wheels: a coin row at wheel height is the car's all the same.
TEST_F(CollectibleTest, TheCarTakesCoinsItsWheelsRunThrough) {
    RegisterVehicleTemplates(BuildZor);
    Ground({{-50, 0}, {200, 0}});
    auto* car = engine().templates().Instantiate("Car_0", {0, 3, 0})->GetComponent<CarController>();
    car->Init(0);
    car->Enabled(true);
    std::vector<CollectibleItem*> coins;
    for (float x = 15; x < 30; x += 3) coins.push_back(Make("Dcr_Coin_1", {x, 1})->GetComponentInChildren<CollectibleItem>());
    for (int frame = 0; frame < 60 * 5 && car->transform().position().x < 40; ++frame) Frames(1);
    ASSERT_GT(car->transform().position().x, 30) << "the car did not get through the row";
    for (const CollectibleItem* coin : coins) EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(race.collected.size(), coins.size());
}

TEST_F(CollectibleTest, WithoutARaceThePickUpIsStillTaken) {
    engine().singletons().Unbind<IWorldRace>(&race);
    CollectibleItem* candy = Bare({0, 0}, Type::Candy, 1);
    Toucher({0, 0}, "Player");
    Frames(2);
    EXPECT_FALSE(candy->gameObject().activeSelf());
    EXPECT_TRUE(race.collected.empty());
}

}  // namespace
