// The boosters offered before GO: spent from stock, three charges each at most.
#include "services/ad_network_settings.h"
#include "booster_race_fixture.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace {

TEST_F(BoosterRaceTest, WithoutStockTheButtonDoesNothingAndTakesNoCoins) {
    Progress::game().currency = 1200;
    Progress::game().boostRepair = 0;
    StartRace();
    ASSERT_TRUE(panel->restore.priceText->gameObject().activeSelf()) << "out of stock the price shows";
    for (int press = 0; press < 3; ++press) panel->restore.buyBtn->Press();
    EXPECT_EQ(Progress::game().currency, 1200);
    EXPECT_EQ(Car()->BestoreCharge, 0);
    EXPECT_EQ(Progress::statistics().boostersUsed, 0);
}

TEST_F(BoosterRaceTest, PricesDoubleAfterTheCampaign) {
    Progress::game().tripIsEnded = false;
    StartRace();
    EXPECT_EQ(panel->restore.priceText->text(), "500");
    EXPECT_EQ(panel->berserker.priceText->text(), "100");
    Progress::game().tripIsEnded = true;
    for (int race = 0; race < 2; ++race) {
        panel->ShowBoosters(true);
        EXPECT_EQ(panel->restore.priceText->text(), "1000") << "doubled once, however often shown";
        EXPECT_EQ(panel->berserker.priceText->text(), "200");
    }
}

TEST_F(BoosterRaceTest, StockIsSpentAtMostThreeTimesAndStoredAtOnce) {
    Progress::game().currency = 0;
    Progress::game().boostRepair = 5;
    Progress::game().boostBerserk = 1;
    StartRace();
    for (int press = 0; press < 4; ++press) panel->restore.buyBtn->Press();
    panel->PressBuyRestore();
    EXPECT_EQ(Progress::game().boostRepair, 2);
    EXPECT_EQ(Car()->BestoreCharge, 3);
    EXPECT_FLOAT_EQ(panel->restore.slider->value(), 1);
    EXPECT_FALSE(panel->restore.buyBtn->interactable());

    panel->PressBuyBerserker();
    panel->PressBuyBerserker();
    EXPECT_EQ(Progress::game().boostBerserk, 0);
    EXPECT_EQ(Car()->BerserkerCharge, 1) << "no stock and no coins: the second press does nothing";
    EXPECT_TRUE(panel->berserker.priceText->gameObject().activeSelf());
    EXPECT_FALSE(panel->berserker.stockText->gameObject().parent()->activeSelf());
    EXPECT_EQ(Progress::game().currency, 0);
}

TEST_F(BoosterRaceTest, WithNoVideoTheVideoOfferShowsTheNotice) {
    AdNetworkSettings::Instance().videoAvailable = false;
    StartRace();
    const int charges = Car()->BestoreCharge;
    panel->videoCallRestore();
    EXPECT_FALSE(panel->NoVideo->activeSelf()) << "not before the facade has looked for a video";
    Frames(3);
    EXPECT_TRUE(panel->NoVideo->activeSelf());
    EXPECT_EQ(Car()->BestoreCharge, charges) << "no reward for a video nobody saw";
    panel->ButNoVideoClose->Press();
    EXPECT_FALSE(panel->NoVideo->activeSelf());
}

}  // namespace
