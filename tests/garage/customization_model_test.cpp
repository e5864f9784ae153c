/*
 * Checks the rules of the clothes shop, from buying and wearing to taking off and previewing, with
 * a fake view that records what it is told. The tests write ownership, equipped items and coins
 * straight into Progress, open a kind, press its items and then compare both the stored progress
 * and the view. Items count from 0, with -1 for nothing equipped, while item n costs (n + 1) * 100
 * coins unless a test changes the table.
 */
#include "garage/clothes_fixture.h"
#include "garage/fake_customization_view.h"
#include "meta/achievements/game_center.h"
#include "services/analytics_manager.h"
#include "services/game_service.h"
#include "services/local_game_service.h"

#include <gtest/gtest.h>

namespace {

class CustomizationModelTest : public ClothesTest {
protected:
    // The model needs a view that already exists, so it is opened here and not in the base class,
    // whose constructor runs before this member is made.
    CustomizationModelTest() { Open(view); }

    FakeCustomizationView view;
};

TEST_F(CustomizationModelTest, BuyingTakesThePriceWearsTheItemAndCountsOnlyTheFirstOfAKind) {
    struct Case {
        CustomType type;
        int item;
        int boughtClothesAfter;
        int currencyAfter;
    };
    // The cases build on each other: 1000 - 100 = 900, - 200 = 700, - 500 = 200, the shoes for 300
    // are refused, and the belt takes the last 200. The count of bought clothes rises with the
    // first item of a kind only, so it ends at 3 after four buys.
    const Case cases[] = {
        {CustomType::hats, 0, 1, 900},    // the first hat
        {CustomType::hats, 1, 1, 700},    // a second hat is no new kind
        {CustomType::jackets, 4, 2, 200},
        {CustomType::shoes, 2, 2, 200},   // 300 with 200 in hand: the coins window
        {CustomType::belts, 1, 3, 0},     // exactly enough
    };
    for (const Case& c : cases) {
        const std::string how = "kind " + std::to_string(static_cast<int>(c.type)) + " item " + std::to_string(c.item);
        OpenKind(c.type);
        PressItem(c.type, c.item);
        EXPECT_EQ(Progress::statistics().boughtClothes, c.boughtClothesAfter) << how;
        EXPECT_EQ(Progress::game().currency, c.currencyAfter) << how;
    }
    EXPECT_EQ(Equipped(CustomType::hats), 1);
    EXPECT_EQ(view.of(CustomType::hats).worn, 1);
    // The first hat stays owned when the second replaces it, so it offers to be put on again.
    EXPECT_EQ(view.of(CustomType::hats).looks, (std::array<std::string, 5>{"EQUIP", "UNEQUIP", "BUY", "BUY", "BUY"}));
    EXPECT_EQ(view.of(CustomType::hats).prices, (std::array<std::string, 5>{"BOUGHT", "BOUGHT", "300", "400", "500"}));
    EXPECT_EQ(Equipped(CustomType::shoes), -1);
    // A single entry: the refused shoes opened the window, and the belt that used up the coins did
    // not.
    EXPECT_EQ(logic->coinsWindows, std::vector<bool>{true});
}

TEST_F(CustomizationModelTest, EveryBuyReportsItsKindAndNumberAndChecksTheSetsAchievement) {
    LocalGameService service;
    // The service is a local object, so it has to be taken out again before the test returns.
    GameService::Replace(&service);
    std::vector<std::string> events;
    auto listen = AnalyticsManager::onEvent.Subscribe(
        [&](const AnalyticsRecord& r) { events.push_back(std::string(r.category) + "/" + std::string(r.event)); });
    Progress::game().currency = 5000;
    for (CustomType type : kKinds) {
        OpenKind(type);
        // The hat is the second item and the others the first, which shows that the number in the
        // event is the item's index plus one and not a fixed text.
        PressItem(type, type == CustomType::hats ? 1 : 0);
    }
    GameService::Replace(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"clothing/hats", "clothing_by_levels/hats2", "clothing/jackets",
                                                "clothing_by_levels/jackets1", "clothing/belts",
                                                "clothing_by_levels/belts1", "clothing/pants",
                                                "clothing_by_levels/pants1", "clothing/shoes",
                                                "clothing_by_levels/shoes1"}));
    // One piece of each kind is one complete set: enough for the first of these achievements and
    // not for the second.
    EXPECT_TRUE(service.IsUnlocked(GameCenter::Instance().DUDE[0].id));
    EXPECT_FALSE(service.IsUnlocked(GameCenter::Instance().DUDE[1].id));
}

TEST_F(CustomizationModelTest, SetsOfClothesCountThePiecesOfCompleteSets) {
    struct Case {
        std::array<int, 5> ownedPerKind;
        int sets;
    };
    // The kind with the fewest pieces limits the sets, and each set counts as five. With {5, 3, 5,
    // 2, 5} there are 20 pieces but only two sets, so 10.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0},
        {{1, 1, 1, 1, 0}, 0},
        {{1, 1, 1, 1, 1}, 5},
        {{5, 5, 5, 5, 4}, 20},
        {{5, 3, 5, 2, 5}, 10},
        {{5, 5, 5, 5, 5}, 25},
    };
    for (const Case& c : cases) {
        // Writes all 25 flags, false ones too, so nothing owned in an earlier case is left over.
        for (std::size_t kind = 0; kind < 5; ++kind)
            for (int item = 0; item < 5; ++item) Owned(kKinds[kind])[static_cast<std::size_t>(item)] = item < c.ownedPerKind[kind];
        EXPECT_EQ(model->CountSetsOfClothes(), c.sets) << ::testing::PrintToString(c.ownedPerKind);
    }
}

// One toggle serves all kinds: after one kind's item is taken off, the next press on another
// kind's equipped item leaves it on, and the press after that takes it off.
TEST_F(CustomizationModelTest, TheEquippedItemComesOffAndOnWithOneToggleSharedByTheKinds) {
    // Three kinds start with an item on, so that a toggle flipped by one kind can be seen to act
    // on another.
    for (CustomType type : {CustomType::hats, CustomType::jackets, CustomType::belts}) {
        Owned(type)[2] = true;
        Equipped(type) = 2;
    }
    struct Step {
        CustomType type;
        int equippedAfter;
        const char* lookAfter;
    };
    // The second step has to leave the toggle true, because the hat in the third comes off at the
    // first press.
    const Step steps[] = {
        {CustomType::jackets, -1, "EQUIP"},    // off
        {CustomType::jackets, 2, "UNEQUIP"},   // not equipped: plainly put on again
        {CustomType::hats, -1, "EQUIP"},       // off: the toggle is now false
        {CustomType::belts, 2, "UNEQUIP"},     // stays on, the toggle back to true
        {CustomType::belts, -1, "EQUIP"},      // now off
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        OpenKind(s.type);
        PressItem(s.type, 2);
        EXPECT_EQ(Equipped(s.type), s.equippedAfter) << "step " << i;
        EXPECT_EQ(view.of(s.type).worn, s.equippedAfter) << "step " << i;
        EXPECT_EQ(view.of(s.type).looks[2], s.lookAfter) << "step " << i;
    }
    EXPECT_EQ(Progress::game().currency, 1000);
}

TEST_F(CustomizationModelTest, AnOwnedItemIsWornForNothing) {
    for (CustomType type : kKinds) {
        Owned(type) = {true, true, true, true, true};
        Equipped(type) = 0;
        OpenKind(type);
        // None of these is the worn item when pressed (0, then 3, then 1), so each press puts on
        // and the toggle has no say.
        for (int item : {3, 1, 4}) PressItem(type, item);
        EXPECT_EQ(Equipped(type), 4);
        EXPECT_EQ(view.of(type).looks[4], "UNEQUIP");
        EXPECT_EQ(view.of(type).looks[0], "EQUIP");
    }
    EXPECT_EQ(Progress::game().currency, 1000);
    // Only buying counts; items that were simply marked as owned do not.
    EXPECT_EQ(Progress::statistics().boughtClothes, 0);
    EXPECT_TRUE(logic->coinsWindows.empty());
}

TEST_F(CustomizationModelTest, PressedTwiceAnItemIsBoughtOnceAndThenTakenOff) {
    OpenKind(CustomType::pants);
    PressItem(CustomType::pants, 3);
    PressItem(CustomType::pants, 3);
    // The first press pays 400 and puts the pants on. The second finds them owned and worn, so it
    // only takes them off and ownership stays.
    EXPECT_EQ(Progress::game().currency, 600);
    EXPECT_TRUE(Owned(CustomType::pants)[3]);
    EXPECT_EQ(Equipped(CustomType::pants), -1);
    EXPECT_EQ(view.of(CustomType::pants).prices[3], "BOUGHT");
}

TEST_F(CustomizationModelTest, WhatCannotBeBoughtChangesNothingButTheLooks) {
    struct Case {
        const char* what;
        int currency;
        int price;
        std::vector<bool> coinsWindows;
        const char* priceText;
    };
    // The first case is the edge of the price check, one coin below it. The last has coins enough,
    // so it is the lack of a price that stops it, and then the coins window stays shut.
    const Case cases[] = {
        {"one coin short", 399, 400, {true}, "400"},
        {"no coins", 0, 400, {true}, "400"},
        {"missing from the price table", 1000, GarageShopData::kNoPrice, {}, "-"},
    };
    for (const Case& c : cases) {
        shop.jacket[3] = c.price;
        // A new model for the changed price, with nothing open from the case before. The view is
        // kept, so its counters go on rising.
        Open(view);
        logic->coinsWindows.clear();
        Progress::game().currency = c.currency;
        Owned(CustomType::jackets)[0] = true;
        Equipped(CustomType::jackets) = 0;
        OpenKind(CustomType::jackets);
        // Opens the preview of item 3, so the refused press also has to close it and put the
        // figure back into item 0.
        PressShow(CustomType::jackets, 3);
        // Read just before the press, because only the difference made by that press counts.
        const int refreshes = view.of(CustomType::jackets).refreshes;
        const int texts = coinTexts;

        PressItem(CustomType::jackets, 3);
        EXPECT_EQ(Progress::game().currency, c.currency) << c.what;
        EXPECT_FALSE(Owned(CustomType::jackets)[3]) << c.what;
        EXPECT_EQ(Equipped(CustomType::jackets), 0) << c.what;
        EXPECT_EQ(Progress::statistics().boughtClothes, 0) << c.what;
        EXPECT_EQ(logic->coinsWindows, c.coinsWindows) << c.what;
        EXPECT_EQ(view.of(CustomType::jackets).refreshes, refreshes + 1) << c.what;
        EXPECT_EQ(view.of(CustomType::jackets).prices[3], c.priceText) << c.what;
        EXPECT_EQ(view.of(CustomType::jackets).looks[0], "UNEQUIP") << c.what;
        EXPECT_FALSE(view.of(CustomType::jackets).detailOut[3]) << c.what;
        EXPECT_EQ(view.of(CustomType::jackets).worn, 0) << c.what;
        EXPECT_EQ(coinTexts, texts + 1) << c.what;
    }
}

TEST_F(CustomizationModelTest, PantsAloneCloseTheMainPanel) {
    for (CustomType type : kKinds) {
        // Set again in each round: the pants close the panel, and the shoes after them would
        // otherwise find it closed.
        view.mainShown = true;
        OpenKind(type);
        EXPECT_EQ(view.mainShown, type != CustomType::pants) << static_cast<int>(type);
        EXPECT_TRUE(view.of(type).shown);
        EXPECT_TRUE(model->IsSubPanelsOpened());
    }
    // Escape in the item panel: back to the kinds.
    controller().OnItemsBackClick();
    EXPECT_TRUE(view.mainShown);
    EXPECT_FALSE(view.of(CustomType::shoes).shown);
    EXPECT_FALSE(model->IsSubPanelsOpened());
}

TEST_F(CustomizationModelTest, ADetailPanelPreviewsItsItemUntilClosedOrAnotherKindOpens) {
    Owned(CustomType::hats)[0] = true;
    Equipped(CustomType::hats) = 0;
    OpenKind(CustomType::hats);
    struct Step {
        int show;
        std::array<bool, 5> out;
        int worn;
    };
    const Step steps[] = {
        {3, {false, false, false, true, false}, 3},
        {1, {false, true, false, false, false}, 1},   // the other one goes back in
        {1, {false, false, false, false, false}, 0},  // the same one again closes it
        {4, {false, false, false, false, true}, 4},
    };
    // The worn value is what the figure shows: the previewed item while a detail is out, the
    // equipped item 0 once it is closed.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        PressShow(CustomType::hats, steps[i].show);
        EXPECT_EQ(view.of(CustomType::hats).detailOut, steps[i].out) << "step " << i;
        EXPECT_EQ(view.of(CustomType::hats).worn, steps[i].worn) << "step " << i;
    }
    // The last step left item 4 on show, so opening the belts has a preview to undo.
    OpenKind(CustomType::belts);
    EXPECT_EQ(view.of(CustomType::hats).worn, 0);
}

}  // namespace
