// The boosters offered before GO: spent from stock, three charges each at most.
#include "services/ad_network_settings.h"
#include "booster_race_fixture.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <string>

namespace {

TEST_F(BoosterRaceTest, WithoutStockTheButtonDoesNothingAndTakesNoCoins) {
    Progress::game().currency = 1200;
    Progress::game().boostRepair = 0;
    StartRace();
    ASSERT_FALSE(panel->restore.priceText->gameObject().activeSelf()) << "out of stock no price is offered";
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
    EXPECT_FALSE(panel->berserker.priceText->gameObject().activeSelf());
    EXPECT_FALSE(panel->berserker.stockText->gameObject().parent()->activeSelf());
    EXPECT_EQ(Progress::game().currency, 0);
}

struct LookCase {
    int stock;
    bool won;
    const char* restorePrice;
    const char* berserkerPrice;
};

class BoosterLookTest : public BoosterRaceTest, public ::testing::WithParamInterface<LookCase> {};

// With stock a block offers its booster to use, showing the stock, the price and the coin; out of
// stock it offers nothing a press could take.
TEST_P(BoosterLookTest, EachBlockLooksItsStock) {
    const LookCase& c = GetParam();
    Progress::game().boostRepair = c.stock;
    Progress::game().boostBerserk = c.stock;
    Progress::game().tripIsEnded = c.won;
    StartRace();
    const bool stocked = c.stock > 0;
    for (const IGUIBoosterPanel::Block* block : {&panel->restore, &panel->berserker}) {
        const char* name = block == &panel->restore ? "repair" : "berserker";
        EXPECT_TRUE(block->buyBtn->gameObject().activeSelf()) << name;
        EXPECT_EQ(block->priceText->gameObject().activeSelf(), stocked) << name;
        EXPECT_EQ(block->coin->activeSelf(), stocked) << name;
        EXPECT_EQ(block->stockText->gameObject().parent()->activeSelf(), stocked) << name;
        EXPECT_EQ(block->buyBtnNEW->activeSelf(), stocked) << name;
        EXPECT_EQ(block->videoBtn->gameObject().activeSelf(), !stocked) << name << ": a charge for a video";
        EXPECT_EQ(block->priceText->text(), block == &panel->restore ? c.restorePrice : c.berserkerPrice) << name;
        if (stocked) {
            EXPECT_EQ(block->stockText->text(), std::to_string(c.stock)) << name;
            EXPECT_EQ(block->textNEW->text(), "USE") << name;
        } else {
            EXPECT_EQ(block->priceText->color(), (engine::Color{1, 0.92156863f, 0.015686275f, 1})) << name;
            EXPECT_EQ(block->priceText->gameObject().transform().localPosition(), (engine::Vec3{-13.6f, -19.3f, 0}))
                << name;
        }
    }
    if (c.stock != 1) return;
    // The last booster of a block used: it takes the out-of-stock look, and so does the other
    // block, run out before it.
    panel->PressBuyBerserker();
    panel->PressBuyRestore();
    for (const IGUIBoosterPanel::Block* block : {&panel->restore, &panel->berserker}) {
        const char* name = block == &panel->restore ? "repair" : "berserker";
        EXPECT_FALSE(block->priceText->gameObject().activeSelf()) << name;
        EXPECT_FALSE(block->coin->activeSelf()) << name;
        EXPECT_FALSE(block->stockText->gameObject().parent()->activeSelf()) << name;
        EXPECT_FALSE(block->buyBtnNEW->activeSelf()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Stock, BoosterLookTest,
                         ::testing::Values(LookCase{0, false, "500", "100"}, LookCase{1, false, "500", "100"},
                                           LookCase{3, false, "500", "100"}, LookCase{0, true, "1000", "200"},
                                           LookCase{1, true, "1000", "200"}, LookCase{3, true, "1000", "200"}),
                         [](const auto& info) {
                             return "stock" + std::to_string(info.param.stock) + (info.param.won ? "_won" : "");
                         });

TEST_F(BoosterRaceTest, GoLeavesWithThePanelTwoSecondsLaterAndTakesNoSecondPress) {
    StartRace();
    PressGo();
    EXPECT_TRUE(view->goBtn->gameObject().activeSelf()) << "shrinking away with the panel";
    EXPECT_FALSE(view->goBtn->interactable());
    Seconds(1.5);
    EXPECT_TRUE(view->goBtn->gameObject().activeSelf());
    Seconds(1);
    EXPECT_FALSE(view->goBtn->gameObject().activeSelf());
    EXPECT_FALSE(panel->_back->activeSelf());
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
