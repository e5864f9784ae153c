// Buying upgrades: the price of each level and the top, coins just enough and one short, the
// super gun, a price the table lacks, a double click, and the next race reading the level.
#include "combat/player_controller.h"
#include "combat/shared/item_base.h"
#include "combat/shared/rockets_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/panel_clips.h"
#include "garage/upgrade_figures.h"
#include "garage/upgrade_texts.h"
#include "garage/upgrades_fixture.h"

namespace {

using UpgType = UpgradesModel::UpgType;

// The price text's expected colour while a level is still for sale; at the top level the text
// takes kMaximumColor instead.
constexpr engine::Color kInk{0.23f, 0.14f, 0.08f, 1};

// Ties an upgrade type to its row and its analytics name. The slot indexes the view's rows and
// details, while the recorder's price and stars go by the UpgType value, so the two must not be
// swapped.
struct Kind {
    UpgType type;
    int slot;
    const char* analytics;
};

// Drives both the loop over the real rows and the parameterized buying test, so an upgrade added
// here is covered by both.
constexpr Kind kKinds[] = {
    {UpgType::gun, 0, "gun"},
    {UpgType::launcher, 1, "launcher"},
    {UpgType::armor, 2, "armor"},
    {UpgType::recharger, 3, "recharger"},
    {UpgType::ram, 4, "ram"},
};

// Writes each level straight into the saved progress and refreshes, so no coins or clicks are
// involved. It takes the real view because text, colour and button state are what is checked.
TEST_F(UpgradesTest, EachLevelShowsItsPriceAndTheTopShowsMaximum) {
    UpgradesView& view = BuildRealView();
    MakeModel(view);
    for (const Kind& kind : kKinds) {
        const UpgradesView::Row& row = view.rows[kind.slot];
        // The top level is included. With the gun the loop expects 100 at level 0, 500 at level 4
        // and MAXIMUM at level 5; the sixth table entry is not read at the top.
        for (int level = 0; level <= UpgradesModel::kMaxLevel; ++level) {
            Level(kind.type) = level;
            model->RefreshUpgrades();
            const bool top = level == UpgradesModel::kMaxLevel;
            const std::string where = std::string(kind.analytics) + " at level " + std::to_string(level);
            EXPECT_EQ(row.priceText->text(), top ? "MAXIMUM" : std::to_string(Prices(kind.type)[level])) << where;
            EXPECT_EQ(row.priceText->color(), top ? kMaximumColor : kInk) << where;
            EXPECT_EQ(row.buyBtn->gameObject().activeSelf(), !top) << where;
            EXPECT_EQ(row.coin->activeSelf(), !top) << where;
            // At the top the buy button is hidden, not disabled. Interactable turns false for a
            // missing price, which is a different state.
            EXPECT_EQ(row.buyBtn->interactable(), true) << where;
        }
    }
}

class UpgradesBuyTest : public UpgradesTest, public ::testing::WithParamInterface<Kind> {};

// Runs once per kind against the recording view. With the gun, 99 coins must change nothing but
// open the window, and 100 coins must leave 0 and give level 1.
TEST_P(UpgradesBuyTest, ExactlyEnoughCoinsBuyOneLevelAndOneShortOpensTheCoinsWindow) {
    const Kind kind = GetParam();
    MakeModel();
    const int price = Prices(kind.type)[0];

    Progress::game().currency = price - 1;
    Buy(kind.type);
    // One call in the list, with isShowCurrency true.
    EXPECT_EQ(garage->coinsWindow, std::vector<bool>{true}) << "on its coins side";
    EXPECT_EQ(Progress::game().currency, price - 1);
    EXPECT_EQ(Level(kind.type), 0);
    EXPECT_EQ(Progress::statistics().boughtUpgrades, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(recorder.price[RecordingUpgradesView::Type(kind.type)], price);

    Progress::game().currency = price;
    // No wait for the buy lock comes before this second click, so a refused purchase must not
    // start the lock.
    Buy(kind.type);
    // Still the one window from the refused click: the paid purchase opens none.
    EXPECT_EQ(garage->coinsWindow.size(), 1u);
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_EQ(refreshes, 1) << "the garage's coin text";
    EXPECT_EQ(Level(kind.type), 1);
    EXPECT_EQ(recorder.price[RecordingUpgradesView::Type(kind.type)], Prices(kind.type)[1]);
    EXPECT_EQ(recorder.stars[RecordingUpgradesView::Type(kind.type)], 1);
    EXPECT_EQ(Progress::statistics().boughtUpgrades, 1);
    const std::string name = kind.analytics;
    // A purchase logs two records in this order, and the second carries the level reached, such as
    // gun1. The refused click above must have logged nothing, or the list would be longer.
    EXPECT_EQ(logged, (std::vector<std::string>{"upgrades/" + name, "upgrades_by_levels/" + name + "1"}));
    // rfind from position 0 is a starts-with check, so the rest of the detail text is free to
    // change.
    EXPECT_EQ(recorder.detail[kind.slot].rfind("LEVEL 2", 0), 0u) << "the detail now tells of the next level";
    // Gun and armour are the kinds whose purchase is also checked on the models: the figure's gun
    // frame and the hull's armour part.
    if (kind.type == UpgType::gun) {
        EXPECT_EQ(FigureGun(), 1);
    }
    if (kind.type == UpgType::armor) {
        EXPECT_TRUE(HullArmorShown());
    }
}

// The analytics name becomes the test's suffix. GoogleTest needs these suffixes to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, UpgradesBuyTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.analytics); });

TEST_F(UpgradesTest, TheFifthLevelIsTheLast) {
    UpgradesView& view = BuildRealView();
    MakeModel(view);
    Progress::game().currency = 100000;
    // Six clicks for five levels: the last one meets the top and must neither raise the level nor
    // touch the coins.
    for (int i = 0; i < 6; ++i) {
        model->OnArmorClick();
        // Without the wait the lock would swallow the following clicks and the level would stop
        // short of 5.
        WaitOutBuyLock();
    }
    EXPECT_EQ(Level(UpgType::armor), 5);
    EXPECT_EQ(view.rows[2].priceText->text(), "MAXIMUM");
    EXPECT_FALSE(view.rows[2].buyBtn->gameObject().activeSelf());
    EXPECT_FALSE(view.rows[2].coin->activeSelf());
    // The five armour prices add up to 3150, so 96850 coins must be left.
    const int spent = 300 + 450 + 600 + 800 + 1000;
    EXPECT_EQ(Progress::game().currency, 100000 - spent);
    EXPECT_EQ(view.upgrades.details[2].text->text().rfind("MAXIMUM", 0), 0u);
}

// Armour is bought first, while the super gun is on, to show that the flag survives another kind's
// purchase. The gun comes second, because buying it clears the flag.
TEST_F(UpgradesTest, AGunUpgradeTakesTheSuperGunOffAndOthersLeaveIt) {
    MakeModel();
    Progress::game().currency = 10000;
    Progress::premium().superGunEquiped = true;
    model->OnArmorClick();
    EXPECT_TRUE(Progress::premium().superGunEquiped);
    WaitOutBuyLock();
    model->OnGunClick();
    EXPECT_FALSE(Progress::premium().superGunEquiped);
    EXPECT_EQ(Progress::Player().gunActLev, 1);
    EXPECT_EQ(FigureGun(), 1) << "the bought gun, not the super gun";
}

TEST_F(UpgradesTest, APriceTheTableLacksIsNotForSale) {
    // Changed before the model is made, so that its first refresh already meets the missing price.
    shop.launcher[0] = GarageShopData::kNoPrice;
    UpgradesView& view = BuildRealView();
    MakeModel(view);
    const UpgradesView::Row& row = view.rows[1];
    EXPECT_FALSE(row.buyBtn->interactable());
    EXPECT_TRUE(row.priceText->text().empty());
    EXPECT_FALSE(row.coin->activeSelf());
    EXPECT_TRUE(view.rows[0].buyBtn->interactable()) << "the others are for sale";

    Progress::game().currency = 10000;
    // The click goes to the model and not through the disabled button, so the refusal has to come
    // from the model itself. There are plenty of coins, so the coins window must stay shut too.
    model->OnLauncherClick();
    EXPECT_EQ(Progress::game().currency, 10000);
    EXPECT_EQ(Level(UpgType::launcher), 0);
    EXPECT_TRUE(garage->coinsWindow.empty());
    EXPECT_TRUE(logged.empty());
}

// Covers two separate guards: one that lasts while a panel moves and one that starts with a
// purchase. Presses go through the real button, with frames run between them.
TEST_F(UpgradesTest, ADoubleClickOrAClickWhileAPanelMovesBuysOnce) {
    UpgradesView& view = BuildRealView();
    MakeModel(view);
    Progress::game().currency = 10000;
    engine::Button* buy = view.rows[3].buyBtn;

    model->SetUpgradesPanel(true);
    Frames(1);
    // An assertion, because the press below proves nothing unless the panel is still moving.
    ASSERT_TRUE(view.IsAnimPlaying());
    buy->Press();
    EXPECT_EQ(Level(UpgType::recharger), 0) << "while the panel slides in";
    Seconds(kCustomPanelAnimLength + 0.1);
    ASSERT_FALSE(view.IsAnimPlaying());

    // Presses at frame 0, 1 and 7 all fall within one buy lock, so one level is paid for: 120
    // coins, not 120 plus 220.
    buy->Press();
    Frames(1);
    buy->Press();
    Frames(6);
    buy->Press();
    EXPECT_EQ(Level(UpgType::recharger), 1) << "a double click";
    EXPECT_EQ(Progress::game().currency, 10000 - 120);
    WaitOutBuyLock();
    buy->Press();
    EXPECT_EQ(Level(UpgType::recharger), 2) << "a later click buys the next level";
}

// What the detail panel promises is what the race sets up: a car and its driver made after the
// purchase carry the bought level's figures.
TEST_F(UpgradesTest, TheNextRaceReadsTheBoughtLevels) {
    MakeModel();
    Progress::game().currency = 100000;
    const UpgradeFigures figures(0);
    // A copy taken before the purchases, so it keeps the old figures for comparison while the
    // saved car changes.
    const VehicleFigures before = figures.Vehicle(Progress::GetCar(0));
    // Armour is bought twice and the rest once, so that armour ends at level 2 with 145 health and
    // the others at level 1.
    for (UpgType type :
         {UpgType::armor, UpgType::armor, UpgType::launcher, UpgType::recharger, UpgType::ram, UpgType::gun}) {
        Buy(type);
        WaitOutBuyLock();
    }
    const VehicleFigures after = figures.Vehicle(Progress::GetCar(0));
    EXPECT_EQ(after.health, 145);
    EXPECT_NE(after.rocketDamage, before.rocketDamage);
    EXPECT_NE(after.reload, before.reload);
    EXPECT_NE(after.ram, before.ram);

    // A second vehicle, because the fixture's own car was made before the purchases.
    CarController* raced = MakeCar(0, {40, 5});
    Frames(1);
    EXPECT_EQ(raced->HealthModule()._Barrel().MaxValue, after.health);
    EXPECT_EQ(raced->RamCoefficient, after.ram);
    EXPECT_EQ(raced->WeaponModule().PauseTime, after.reload);
    // The pool is asked by the vehicle's object name, so the rocket found is the one set up for
    // this car.
    IItemBase* rocket = RocketsPool::instance().GetRocket(raced->gameObject().name());
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->Damage(), after.rocketDamage);
    auto* driver = raced->gameObject().GetComponentInChildren<PlayerController>();
    ASSERT_NE(driver, nullptr);
    // Level 1 is written out because the list above buys the gun once; buying it again there means
    // changing this number.
    const GunFigures gun = figures.Gun(1);
    EXPECT_EQ(driver->storageCapacity, gun.magazine);
    EXPECT_EQ(driver->rocketsNumber, gun.bullets);
    EXPECT_EQ(driver->shootdelay, gun.delay);
}

}  // namespace
