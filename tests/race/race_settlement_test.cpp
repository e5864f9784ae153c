// Once the driver is dead the race is settled: the shown total becomes what was paid, and a
// rocket still in flight may kill on without changing it, the result window or the coins.
#include "booster_race_fixture.h"

#include "engine/ui/text.h"

namespace {

TEST_F(BoosterRaceTest, AfterTheDeathTheShownTotalIsWhatWasPaidWhateverStillKills) {
    StartRace();
    PressGo();
    Seconds(2);
    race->Collect(CollectibleItemType::Coins, 10);
    race->Collect(CollectibleItemType::EnemyCoins, 7);
    // A counter that fell back (driving back) leaves the shown total high until the race is paid.
    race->SetDistanceCoins(race->distanceCoins() + 4);
    race->SetDistanceCoins(race->distanceCoins() - 4);
    Progress::game().currency = 100;
    race->player->Death();
    ASSERT_TRUE(race->playerDead);
    const int credited = Progress::game().currency - 100;
    const std::string shown = view->currencyText->text();
    EXPECT_EQ(shown, std::to_string(credited)) << "the shown total is what was paid";

    race->Collect(CollectibleItemType::EnemyCoins, 30);
    race->Collect(CollectibleItemType::Coins, 5);
    race->Collect(CollectibleItemType::Candy, 1);
    EXPECT_EQ(race->allCoins(), credited);
    EXPECT_EQ(race->enemyKilledCoins(), 7);
    EXPECT_EQ(view->currencyText->text(), shown);

    bool counted = false;
    view->OnCountingEnded.Add([&] { counted = true; });
    for (int i = 0; i < 60 * 20 && !counted; ++i) Frames(1);
    ASSERT_TRUE(counted);
    EXPECT_EQ(view->allPaymentText->text(), std::to_string(credited)) << "the result window shows what was paid";
    EXPECT_EQ(Progress::game().currency, 100 + credited);
}

}  // namespace
