// The coins-and-fuel window: fuel packs for coins, the video fuel with its ten-minute wait, the
// barrel's countdown in the first pack's place, the infinite-fuel lockout, the tabs and closing.
#include "windows_fixture.h"

#include "audio/audio.h"
#include "engine/core/scene.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/rect_transform.h"
#include "garage/windows/get_coins_and_fuel_model.h"

#include <string>
#include <vector>

namespace {

using CoinsAndFuelTest = WindowsTest;

// Slots are tried with the exact price and with one coin less, the nearest purse that must be
// refused. Every case opens and closes its own window, so the purse has to be set before the
// opening and the fuel put back afterwards.
TEST_F(CoinsAndFuelTest, APackTakesItsPriceAndGivesItsFuelOrOpensTheCoinsMessage) {
    struct Case {
        std::size_t slot;
        int coinsShort;  // below the price
    };
    const Case cases[] = {{2, 0}, {2, 1}, {0, 0}, {3, 0}, {3, 1}};
    for (const Case& c : cases) {
        const std::size_t pack = c.slot;  // slot n sells pack n + 1, element n of the fuel settings
        const int price = GameEnergy::Prices()[pack], amount = GameEnergy::Values()[pack];
        ASSERT_GT(price, 0);
        Progress::game().currency = price - c.coinsShort;
        // Read before the press, as the expected figure is this plus the pack's amount; a refused
        // purchase must leave it as it is.
        const int fuel = GameEnergy::GetEnergy();
        GetCoinsAndFuelView* view = OpenCoinsAndFuel();
        ASSERT_NE(view, nullptr);
        Frames(1);
        // Slot 0 gives its place to the countdown while the barrel refills, so a press there means
        // something only with the barrel full. The assertion stops the test before a hidden button
        // is pressed.
        ASSERT_TRUE(view->_fuelBtns[c.slot]->gameObject().activeInHierarchy()) << "slot " << c.slot;

        view->_fuelBtns[c.slot]->Press();
        const std::string what = "slot " + std::to_string(c.slot) + ", " + std::to_string(c.coinsShort) + " short";
        if (c.coinsShort == 0) {
            EXPECT_EQ(Progress::game().currency, 0) << what;
            EXPECT_EQ(GameEnergy::GetEnergy(), fuel + amount) << what;
            // GameEnergy works on its own figure, rebuilt from the stored one by SetFuel, so both
            // are checked: fuel added to the live figure alone would be lost at the next rebuild.
            EXPECT_EQ(Progress::gameEnergy().energy, fuel + amount) << what << ": the store keeps it";
            EXPECT_FALSE(view->_noVideoPanel->activeSelf()) << what;
            EXPECT_EQ(TextOf(view->_currencyText[0]), "0") << what;
            EXPECT_EQ(TextOf(view->_fuelText[0]), std::to_string(fuel + amount)) << what;
        } else {
            // A refusal may not take part of the price: with one coin missing the purse still
            // holds price - 1.
            EXPECT_EQ(Progress::game().currency, price - c.coinsShort) << what << ": nothing changes";
            EXPECT_EQ(GameEnergy::GetEnergy(), fuel) << what;
            EXPECT_TRUE(view->_noVideoPanel->activeSelf()) << what;
            EXPECT_EQ(TextOf(view->noticeTitle), "NOT ENOUGH COINS") << what;
            EXPECT_TRUE(view->_currencyContent->activeSelf()) << what << ": the coins side tells where coins come from";
            EXPECT_EQ(Game::currentState(), gameState::Shop) << what;
        }
        view->_closeBtn->Press();
        Frames(1);
        // Puts the stored barrel back to 50 and rebuilds the store, so that bought fuel does not
        // pile up from case to case.
        SetFuel(false, 50);
    }
}

// The purse holds ten prices, so a lack of coins can't be what stops the second press. The count
// goes 10, 9, 9, 8 prices over the three presses.
TEST_F(CoinsAndFuelTest, ADoubleClickBuysOnePack) {
    Progress::game().currency = 10 * GameEnergy::Prices()[2];
    GetCoinsAndFuelView* view = OpenCoinsAndFuel();
    ASSERT_NE(view, nullptr);
    view->_fuelBtns[2]->Press();
    clock().Advance(0.1);
    view->_fuelBtns[2]->Press();
    EXPECT_EQ(Progress::game().currency, 9 * GameEnergy::Prices()[2]);
    // Now 0.3 s have passed since the press that bought, and 0.2 s since the one that was ignored.
    clock().Advance(0.2);
    view->_fuelBtns[2]->Press();
    EXPECT_EQ(Progress::game().currency, 8 * GameEnergy::Prices()[2]) << "a press after 0.2 s buys again";
}

// The video slot after a video stored as watched at 10:00:00 on the test's day.
TEST_F(CoinsAndFuelTest, TheVideoSlotCountsTenMinutesDownFromTheStoredTime) {
    // The seconds are a double so that a case can stand between two whole seconds, where the
    // rounding of the caption shows.
    struct Case {
        const char* stored;
        int h, m;
        double s;
        const char* caption;
        bool open;
    };
    // The seconds left are rounded down: 0.5 s after the video 599.5 remain, shown as 09:59. At
    // 10:09:59.5 half a second remains, so the caption is already 00:00 while the slot is still
    // closed; it opens at the full 600 s, not when the caption reaches zero.
    const Case cases[] = {
        {"15.06 10:00:00", 10, 0, 0.5, "09:59", false},
        {"15.06 10:00:00", 10, 5, 0, "05:00", false},
        {"15.06 10:00:00", 10, 9, 59.5, "00:00", false},
        {"15.06 10:00:00", 10, 10, 0, "VIDEO", true},
        {"15.06 10:00:00", 23, 0, 0, "VIDEO", true},
        // The stamp has no year: on the next morning's first minutes a late video of the day before counts.
        {"14.06 23:58:00", 0, 3, 0, "05:00", false},
        // A stamp later than now by up to a day is a clock set back: the whole wait again.
        {"15.06 10:30:00", 10, 0, 0, "10:00", false},
        // Later still it is last year's: the video is offered.
        {"17.06 10:00:00", 10, 0, 0, "VIDEO", true},
        {"damaged", 10, 0, 0, "VIDEO", true},
        {"", 10, 0, 0, "VIDEO", true},
    };
    // The wall clock stands where each case puts it.
    clock().SetFrameStep(0);
    for (const Case& c : cases) {
        // The stamp and the time of day both go in before the opening, because a newly opened
        // window works out the wait from the stored text and the present time.
        Progress::game().lastVideoWatchedTimeGetFuel = c.stored;
        SetTimeOfDay(c.h, c.m, c.s);
        GetCoinsAndFuelView* view = OpenCoinsAndFuel();
        ASSERT_NE(view, nullptr);
        Frames(1);
        const std::string what = std::string("\"") + c.stored + "\" at " + std::to_string(c.h) + ":" + std::to_string(c.m);
        EXPECT_EQ(TextOf(view->videoCaption), c.caption) << what;
        // Caption and button are checked together, since a slot that reads VIDEO but can't be
        // pressed, or counts down and can, would pass a check of one alone.
        EXPECT_EQ(view->_fuelBtns[GetCoinsAndFuelView::kVideoSlot]->interactable(), c.open) << what;
        view->_closeBtn->Press();
        Frames(1);
    }
    // A stamp that can't be read doesn't lock the player out: the video is offered, and the log
    // keeps the text that failed.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "\"damaged\" cannot be read"));
}

TEST_F(CoinsAndFuelTest, AWatchedVideoGivesFuelAndClosesTheOfferForTenMinutes) {
    SetTimeOfDay(10, 0, 0);
    const int fuel = GameEnergy::GetEnergy();
    GetCoinsAndFuelView* view = OpenCoinsAndFuel();
    ASSERT_NE(view, nullptr);
    // Set a second time because the frames run by the opening may have moved the clock, and the
    // stamp below is compared to the second.
    SetTimeOfDay(10, 0, 0);
    engine::Button* video = view->_fuelBtns[GetCoinsAndFuelView::kVideoSlot];
    EXPECT_TRUE(view->focus->firstSelected == video) << "the focus starts on the free offer";
    video->Press();
    EXPECT_EQ(videoRequests, 1);
    EXPECT_EQ(GameEnergy::GetEnergy(), fuel + GetCoinsAndFuelView::kVideoFuel);
    EXPECT_EQ(Progress::game().lastVideoWatchedTimeGetFuel, "15.06 10:00:00");
    EXPECT_FALSE(Audio::paused()) << "the sound the video paused comes back";
    // The caption needs a frame to follow the new stamp. That frame also takes the wait just below
    // 600 s, which rounds down to 09:59.
    Frames(1);
    EXPECT_EQ(TextOf(view->videoCaption), "09:59");
    EXPECT_FALSE(video->interactable());
    // The focus may not stay on a slot that can no longer be pressed, so it moves to the first
    // pack.
    EXPECT_TRUE(view->focus->firstSelected == view->_fuelBtns[0]);

    // Exactly 600 s after the stamp, the first moment at which the offer is open again.
    SetTimeOfDay(10, 10, 0);
    Frames(1);
    EXPECT_EQ(TextOf(view->videoCaption), "VIDEO");
    ASSERT_TRUE(video->interactable());
    // Within 0.2 s of each other two presses ask for one video.
    videoWatched = false;
    clock().Advance(1);
    video->Press();
    clock().Advance(0.15);
    video->Press();
    EXPECT_EQ(videoRequests, 2);
    // 0.25 s after the accepted press but 0.1 s after the ignored one: the request goes out, so an
    // ignored press doesn't start the guard's 0.2 s again.
    clock().Advance(0.1);
    video->Press();
    EXPECT_EQ(videoRequests, 3);
    EXPECT_EQ(GameEnergy::GetEnergy(), fuel + GetCoinsAndFuelView::kVideoFuel) << "no fuel for a video not watched";

    videoAvailable = false;
    clock().Advance(1);
    video->Press();
    EXPECT_TRUE(view->_noVideoPanel->activeSelf());
    EXPECT_EQ(TextOf(view->noticeTitle), "No video right now");
    view->_closeVideoBtn->Press();
    EXPECT_FALSE(view->_noVideoPanel->activeSelf());
}

TEST_F(CoinsAndFuelTest, AFullBarrelOffersTheFirstPackAndARefillingOneItsCountdown) {
    GetCoinsAndFuelView* view = OpenCoinsAndFuel();
    ASSERT_NE(view, nullptr);
    Frames(1);
    engine::GameObject& firstPack = view->_fuelBtns[0]->gameObject();
    EXPECT_TRUE(firstPack.activeSelf());
    EXPECT_FALSE(view->_fuelTimerBtn->activeSelf());
    EXPECT_EQ(TextOf(view->_fuelValues[0]), "+" + std::to_string(GameEnergy::Values()[0]));
    EXPECT_EQ(TextOf(view->_fuelPrices[0]), std::to_string(GameEnergy::Prices()[0]));

    // Taking the fuel for a race leaves the barrel below full, which starts the countdown.
    ASSERT_TRUE(GameEnergy::GetFuelForRace());
    clock().Advance(30);
    Frames(2);
    EXPECT_FALSE(firstPack.activeSelf());
    EXPECT_TRUE(view->_fuelTimerBtn->activeSelf());
    EXPECT_EQ(TextOf(view->fuelTimerText), GameEnergy::NextFuelTimer());
    // Without this the comparison above would also pass with both texts empty.
    EXPECT_FALSE(GameEnergy::NextFuelTimer().empty());
    // The fill's upper anchor is the barrel's level as a fraction, so a partly filled barrel lies
    // strictly between 0 and 1.
    const float fill = view->_energyFill->anchorMax.y;
    EXPECT_GT(fill, 0);
    EXPECT_LT(fill, 1);

    GameEnergy::AddFuel(GameEnergy::instance().energyConfig.eachStart);
    Frames(1);
    EXPECT_TRUE(firstPack.activeSelf()) << "full again";
    EXPECT_FALSE(view->_fuelTimerBtn->activeSelf());
}

TEST_F(CoinsAndFuelTest, InfiniteFuelLocksEverySlotAndShowsInfinity) {
    SetFuel(true, 50);
    // Far more coins than needed, so that an unchanged purse shows the lock at work and not a
    // refusal over the price.
    Progress::game().currency = 100000;
    GetCoinsAndFuelView* view = OpenCoinsAndFuel();
    ASSERT_NE(view, nullptr);
    Frames(1);
    for (engine::Button* slot : view->_fuelBtns) {
        EXPECT_FALSE(slot->interactable()) << slot->gameObject().name();
        // Pressed in spite of being locked: a slot that isn't interactable has to ignore the press
        // itself, not just look disabled.
        slot->Press();
    }
    EXPECT_EQ(Progress::game().currency, 100000);
    EXPECT_EQ(videoRequests, 0);
    EXPECT_FALSE(view->_fuelText[0]->gameObject().activeSelf());
    EXPECT_TRUE(view->infinityIcons[0]->activeSelf());
    EXPECT_TRUE(view->focus->firstSelected == view->_closeBtn) << "nothing to take: the focus starts on closing";
}

// The window leaves the game in the state it found: a screen's comes back on closing, a race's
// pause is never touched.
TEST_F(CoinsAndFuelTest, TabsCloseAndTheGameStateAroundTheWindow) {
    struct Case {
        gameState found;
        gameState whileOpen;
        float timeScale;
    };
    // A screen's state turns into Shop while the window is up. A paused race keeps its state and
    // its time scale of 0, as a change to either could set the race running behind the window.
    const Case cases[] = {
        {gameState::Garage, gameState::Shop, 1},
        {gameState::Menu, gameState::Shop, 1},
        {gameState::PausedRace, gameState::PausedRace, 0},
    };
    int loads = 0;
    const engine::Subscription loaded = engine().scenes().sceneLoaded.Subscribe([&](engine::Scene& scene, engine::LoadSceneMode) {
        // Counted by scene name, so that loads of other scenes don't add to the figure.
        if (scene.name() == CoinsAndFuelOpener::kSceneName) ++loads;
    });
    for (const Case& c : cases) {
        Game::OnStateChange(c.found);
        GetCoinsAndFuelView* view = OpenCoinsAndFuel();
        ASSERT_NE(view, nullptr);
        const std::string what(StateName(c.found));
        EXPECT_EQ(Game::currentState(), c.whileOpen) << what;
        EXPECT_TRUE(view->_fuelContent->activeSelf()) << what;
        EXPECT_FALSE(view->_currencyContent->activeSelf()) << what;

        view->_currencyBtn->Press();
        EXPECT_TRUE(view->_currencyContent->activeSelf()) << what;
        EXPECT_FALSE(view->_fuelContent->activeSelf()) << what;
        EXPECT_FALSE(view->_noVideoPanel->activeSelf()) << what << ": a look at the coins is not a failed purchase";
        EXPECT_FALSE(TextOf(view->currencyInfo[1]).empty()) << what;
        view->_fuelBtn->Press();
        EXPECT_TRUE(view->_fuelContent->activeSelf()) << what;

        // Escape, as the focus scope raises it.
        view->focus->onCancel.Raise();
        EXPECT_EQ(coinsAndFuel.model(), nullptr) << what << ": the model is forgotten at once";
        Frames(1);
        // The object and its scene are looked for a frame after closing, while the model is gone
        // at once. The view pointer must not be used from here on.
        EXPECT_EQ(engine::Find(GetCoinsAndFuelView::kObjectName), nullptr) << what;
        EXPECT_EQ(engine().scenes().FindLoaded(CoinsAndFuelOpener::kSceneName), nullptr) << what;
        EXPECT_EQ(Game::currentState(), c.found) << what;
        EXPECT_FLOAT_EQ(engine().time().timeScale, c.timeScale) << what;
    }
    EXPECT_EQ(loads, 3) << "each opening after a close loads the window again";
}

TEST_F(CoinsAndFuelTest, AnOpenerWithoutCoinsOpensOnTheCoinsSideWithTheMessage) {
    GetCoinsAndFuelView* view = OpenCoinsAndFuel(true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_currencyContent->activeSelf());
    EXPECT_TRUE(view->_noVideoPanel->activeSelf());
    EXPECT_EQ(Game::currentState(), gameState::Shop);
    // Opening again while it is up keeps the one window.
    coinsAndFuel.Open(*host, false);
    // The opener waits a frame before it loads, so a second window started by mistake would need
    // these frames to show up in the count.
    Frames(2);
    EXPECT_NE(coinsAndFuel.model(), nullptr);
    EXPECT_EQ(engine().scenes().loadedCount(), 2u) << "the untitled scene and one window";
}

}  // namespace
