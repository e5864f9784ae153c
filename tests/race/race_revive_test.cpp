// The race's one revive: offered when the car is destroyed, paid with a booster (the coins stay)
// or with all the race's coins (distance counts again from the revive point).
#include "booster_race_fixture.h"

#include "engine/ui/text.h"

namespace {

class ReviveTest : public BoosterRaceTest {
protected:
    void StartWithCoins(int reviveStock) {
        Progress::game().boostRevive = reviveStock;
        Progress::tutorial().isReviveShown = true;
        StartRace();
        PressGo();
        Seconds(3);
        race->Collect(CollectibleItemType::Coins, 10);
        race->Collect(CollectibleItemType::EnemyCoins, 7);
        ASSERT_GT(race->distanceCoins(), 0) << "the car has driven on";
        DestroyCar();
        ASSERT_TRUE(race->carDead);
        ASSERT_TRUE(ReviveOffered());
    }

    // One enemy subscribed to the revive: it dies and pays when the helicopter comes.
    void EnemyOnTheRoad() {
        race->reviveEvent.Add([this] { race->Collect(CollectibleItemType::EnemyCoins, 50); });
    }
};

TEST_F(ReviveTest, WithABoosterTheRaceKeepsItsCoins) {
    StartWithCoins(2);
    EXPECT_EQ(panel->_reviveText->text(), "x2");
    const int collected = race->collectedCoins(), kills = race->enemyKilledCoins(), distance = race->distanceCoins();
    EnemyOnTheRoad();
    panel->_buyReviveBtn->Press();
    EXPECT_TRUE(race->isRevived);
    EXPECT_FALSE(race->carDead);
    EXPECT_EQ(Progress::game().boostRevive, 1);
    EXPECT_EQ(race->collectedCoins(), collected);
    EXPECT_EQ(race->enemyKilledCoins(), kills) << "what the revive killed is not paid";
    EXPECT_EQ(race->distanceCoins(), distance);
    EXPECT_EQ(race->allCoins(), collected + kills + distance);
    EXPECT_EQ(Progress::statistics().boostersUsed, 1);
}

TEST_F(ReviveTest, WithoutABoosterItCostsAllCoinsAndDistanceCountsFromTheRevive) {
    StartWithCoins(0);
    EXPECT_EQ(panel->_reviveText->text(), std::to_string(race->allCoins()));
    const float revivedAt = race->player->transform().position().x;
    panel->_buyReviveBtn->Press();
    EXPECT_EQ(race->allCoins(), 0);
    EXPECT_EQ(race->collectedCoins() + race->enemyKilledCoins() + race->distanceCoins(), 0);
    EXPECT_FLOAT_EQ(race->startPos.x, revivedAt);
    Frames(1);
    EXPECT_EQ(race->distanceCoins(), 0) << "the distance before the revive is not counted again";

    race->Collect(CollectibleItemType::Coins, 4);
    EXPECT_EQ(race->allCoins(), 4);
}

TEST_F(ReviveTest, ASecondDestructionIsNotOffered) {
    StartWithCoins(1);
    panel->_buyReviveBtn->Press();
    EXPECT_FALSE(ReviveOffered());
    Seconds(6);
    ASSERT_TRUE(Car()->gameObject().activeSelf()) << "the helicopter brought the car back";
    Car()->OnDie.Raise();
    EXPECT_TRUE(race->carDead);
    EXPECT_FALSE(ReviveOffered());
    panel->BuyRevive();
    EXPECT_EQ(Progress::statistics().boostersUsed, 1) << "the panel takes one revive per race";
}

// A race from the second day with one revive in stock, the revive lesson not yet seen, and the
// car wrecked a little after GO.
class ReviveLessonTest : public BoosterRaceTest {
protected:
    void WreckTheCarOnTheFirstReviveOffer() {
        Progress::game().boostRevive = 1;
        Progress::tutorial().isReviveShown = false;
        StartRace();
        PressGo();
        Seconds(2);
        DestroyCar();
    }
};

TEST_F(ReviveLessonTest, TheReviveTutorialFreezesTheGameOnceUntilThePress) {
    WreckTheCarOnTheFirstReviveOffer();
    Frames(30);
    EXPECT_EQ(engine().time().timeScale, 0);
    panel->_buyReviveBtn->Press();
    EXPECT_EQ(engine().time().timeScale, 1);
    EXPECT_TRUE(Progress::tutorial().isReviveShown);
    EXPECT_TRUE(race->isRevived) << "the press also takes the revive";
}

// Frozen, the game has nothing else for the keys: a keyboard player must get through.
TEST_F(ReviveLessonTest, TheFrozenReviveLessonTakesReturnOrThePadsA) {
    WreckTheCarOnTheFirstReviveOffer();
    Frames(30);
    ASSERT_EQ(engine().time().timeScale, 0);
    TapPad(engine::PadButton::A);
    EXPECT_EQ(engine().time().timeScale, 1);
    EXPECT_TRUE(race->isRevived);
}

TEST_F(ReviveLessonTest, ARevivePressedWhileItsButtonComesInLeavesTheGameRunning) {
    WreckTheCarOnTheFirstReviveOffer();
    ASSERT_TRUE(ReviveOffered());
    panel->_buyReviveBtn->Press();
    ASSERT_TRUE(race->isRevived);
    Frames(60);
    EXPECT_EQ(engine().time().timeScale, 1) << "no lesson over a button that is gone";
    EXPECT_FALSE(Progress::tutorial().isReviveShown) << "the lesson waits for another race";
}

}  // namespace
