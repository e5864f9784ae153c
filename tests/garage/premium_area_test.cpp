// The premium area in a garage of its own: the real garage logic, model and view, the real
// vehicles on the lift and the driver figure; only the coins window is a counter.
#include "engine/engine_fixture.h"

#include "combat/zor_template.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "game/game_scenes.h"
#include "game/flow/game.h"
#include "garage/garage_logic.h"
#include "garage/garage_model.h"
#include "garage/garage_view.h"
#include "garage/premium_area.h"
#include "garage/premium_model.h"
#include "garage/upgrades_area.h"
#include "progress/progress.h"
#include "services/analytics_manager.h"
#include "vehicle/car2d_animator_skiner.h"
#include "vehicle/car_controller.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The override does not call the base class, so no window opens. onCoinsSide keeps the side asked
// for by the latest call and stays false without one.
class CountingGarageLogic : public GarageLogic {
public:
    int coinsWindows = 0;
    bool onCoinsSide = false;

    void ShowGetCoinsAndFuelWindow(bool isShowCurrency) override {
        ++coinsWindows;
        onCoinsSide = isShowCurrency;
    }
};

// The constructor only readies the engine and the templates. A test first writes the progress it
// needs, then calls StartGarage, so the garage comes up with that state.
class PremiumAreaTest : public EngineTest {
protected:
    // Longer than a double click, so that a second press counts as a press of its own.
    static constexpr int kNextPressFrames = 30;

    PremiumAreaTest() {
        // Set before any canvas or camera exists, so the layout and the view start from a 16:9
        // screen.
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        RegisterGameTemplates();
    }
    // The garage's objects call back into the progress as they go: the engine goes first.
    ~PremiumAreaTest() override { engine_.reset(); }

    // The garage as its scene lays it out, up to the first vehicle on the lift.
    void StartGarage() {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 12;
        engine::GameObject::Create("CarSpawnPoint")->transform().SetPosition({-4, -6.5f, 0});
        figure = BuildShopZor();
        figure->transform().SetPosition({-14, -11, 0});

        garageView = engine::GameObject::Create("GarageView")->AddComponent<GarageView>();
        garageView->_camera = camera;
        engine::GameObject* canvas = &engine::CreateCanvas("Canvas")->gameObject();
        // One focus for the whole garage, as its scene has it.
        canvas->AddComponent<engine::FocusScope>();
        upgrades = BuildUpgradesArea(AreaRoot(canvas, "UpgradesArea"));
        garageView->upgradesView = upgrades;
        view = BuildPremiumArea(AreaRoot(canvas, "PremiumArea"));
        garageView->premiumView = view;
        logic = engine::GameObject::Create("GarageLogic")->AddComponent<CountingGarageLogic>();
        // The logic makes its model and the model its first vehicle as frames pass; tests may use
        // model() without a check only after this wait.
        ASSERT_TRUE(WaitFor([this] { return model() && model()->car(); })) << "no vehicle on the lift";
    }

    static engine::GameObject* AreaRoot(engine::GameObject* canvas, std::string name) {
        engine::GameObject* area = engine::CreateRect(canvas, std::move(name), {1, 0.5f}, {-20, -10}, {600, 460});
        // The same point as the first pair given to CreateRect, so the area hangs by the middle of
        // its right edge.
        engine::RectOf(*area).pivot = {1, 0.5f};
        return area;
    }

    // The tab, pressed until the garage takes it (the first vehicle's upgrades panel slides in
    // first); the premium panel is then on its way in.
    void PressPremiumTab() {
        // The condition presses the tab on every try, because a press is dropped while the garage
        // is busy. It stops at the first press that brings the panel out.
        ASSERT_TRUE(WaitFor([this] {
            model()->OnPremiumClick();
            return view->_premiumPanel->activeSelf();
        }));
    }

    void OpenPremium() {
        PressPremiumTab();
        // Buy presses are ignored while the panel slides, so tests that press buttons wait for the
        // end of the slide.
        ASSERT_TRUE(WaitFor([this] { return !view->IsAnimPlaying(); }));
    }

    // Checks before each frame and once more after the last, so 600 frames give up to 601 checks
    // and a condition that already holds costs no frame. A condition with side effects runs them
    // at each check.
    bool WaitFor(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    GarageModel* model() const { return logic->garageModel(); }
    // Takes the item's place in the panel, not a vehicle id: items 0, 1 and 4 are vehicles 1, 2
    // and 4, and item 3 is the super gun.
    void PressBuy(int item) { view->items[static_cast<std::size_t>(item)].buyButton->Press(); }
    void PressShow(int item) { view->items[static_cast<std::size_t>(item)].showButton->Press(); }
    std::string Caption(int item) const { return view->items[static_cast<std::size_t>(item)].buyText->text(); }
    std::string Price(int item) const { return view->items[static_cast<std::size_t>(item)].priceText->text(); }
    engine::GameObject* Vehicle(int id) const { return garageView->GetCurrentCar(id); }
    // A vehicle not built yet has no object and counts as not shown.
    bool Shown(int id) const { return Vehicle(id) && Vehicle(id)->activeInHierarchy(); }
    bool Loading() const { return view->_loadingTextObj->activeSelf(); }

    // The gun level the figure shows; -1 when its last pose was not a gun.
    int FigureGun() const {
        const engine::Animation* skin = figure->GetComponent<Car2DAnimatorSkiner>()->SkinChanging.Get();
        // The clip's time is the gun level, and adding 0.5 rounds it before the cut to int: 4.98
        // becomes 5.48 and reads 5.
        return skin && skin->currentClip() == "GunUpgrades" ? static_cast<int>(skin->time() + 0.5f) : -1;
    }

    // Widgets show localized text, so the expected captions go through the same lookup.
    static std::string Key(const char* key) { return StringExtensions::Localize(key); }

    engine::GameObject* figure = nullptr;
    GarageView* garageView = nullptr;
    UpgradesView* upgrades = nullptr;
    PremiumView* view = nullptr;
    CountingGarageLogic* logic = nullptr;
};

// activeCarAfter is a vehicle id; it stays 0 after a refused purchase and also after buying the
// gun, which is no vehicle.
struct BuyCase {
    const char* name;
    int item;
    int coins;
    bool buys;
    int activeCarAfter;
};

class PremiumBuyTest : public PremiumAreaTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(PremiumBuyTest, PaysThePriceOrOpensTheCoinsWindowAndChangesNothing) {
    const BuyCase& c = GetParam();
    Progress::game().currency = c.coins;
    std::vector<std::string> labels;
    // Held to the end of the test, since the subscription lives as long as this object. It is
    // declared after the labels it writes to, so it ends before they do.
    engine::Subscription analytics =
        AnalyticsManager::onEvent.Subscribe([&](const AnalyticsRecord& r) { labels.emplace_back(r.label); });
    StartGarage();
    OpenPremium();

    PressBuy(c.item);
    // Long enough for the looks to be applied again after the refresh, so the captions below are
    // the settled ones.
    Frames(60);

    const auto index = static_cast<std::size_t>(c.item);
    EXPECT_EQ(Progress::premium().boughtItems[index], c.buys);
    // Exactly the price is enough: 10000 for the buggy leaves 0, while 14999 is one short of the
    // bike's 15000 and stays whole.
    EXPECT_EQ(Progress::game().currency, c.buys ? c.coins - kPremiumItems[index].price : c.coins);
    EXPECT_EQ(Progress::game().activeCar, c.activeCarAfter);
    EXPECT_EQ(Progress::premium().superGunEquiped, c.buys && c.item == PremiumModel::kSuperGunItem);
    EXPECT_EQ(logic->coinsWindows, c.buys ? 0 : 1);
    // A purchase never opens the window, so the flag keeps its starting false.
    EXPECT_EQ(logic->onCoinsSide, !c.buys);
    EXPECT_EQ(Caption(c.item), Key(c.buys ? "UNEQUIP" : "BUY"));
    EXPECT_EQ(Price(c.item), c.buys ? Key("BOUGHT") : std::to_string(kPremiumItems[index].price));
    const bool labelled = std::find(labels.begin(), labels.end(), kPremiumItems[index].label) != labels.end();
    // The event carrying the item's label is sent for a purchase only, not for a refused press.
    EXPECT_EQ(labelled, c.buys);
    // Buying leaves the lift as it was.
    EXPECT_TRUE(Shown(0));
}

INSTANTIATE_TEST_SUITE_P(
    Items, PremiumBuyTest,
    ::testing::Values(BuyCase{"BuggyWithExactlyItsPrice", 0, 10000, true, 1},
                      BuyCase{"BikeOneCoinShort", 1, 14999, false, 0},
                      BuyCase{"RaptorStoredAs4", 4, 30000, true, 4},
                      BuyCase{"SuperGunOneCoinShort", 3, 7499, false, 0},
                      BuyCase{"SuperGunWithExactlyItsPrice", 3, 7500, true, 0}),
    [](const ::testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

TEST_F(PremiumAreaTest, APremiumVehicleAndThenTheBaseVehicleAgainWithoutRebuildingIt) {
    Progress::game().currency = 30000;
    StartGarage();
    engine::GameObject* base = Vehicle(0);
    OpenPremium();

    PressBuy(4);
    ASSERT_EQ(Progress::game().activeCar, 4);
    // Without the pause the next press would count as the second half of a double click and be
    // dropped.
    Frames(kNextPressFrames);
    PressBuy(4);  // "UNEQUIP": the base vehicle again
    EXPECT_EQ(Progress::game().activeCar, 0);
    EXPECT_EQ(Caption(4), Key("EQUIP"));
    Frames(kNextPressFrames);

    PressBuy(4);  // "EQUIP": built the first time it is shown
    EXPECT_EQ(Progress::game().activeCar, 4);
    // The progress changes with the press, but the vehicle takes frames to build, so showing it
    // has to be waited for.
    ASSERT_TRUE(WaitFor([this] { return Shown(4); }));
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(FigureGun(), 5) << "a premium vehicle carries the best ordinary gun";
    Frames(kNextPressFrames);

    PressBuy(4);
    // Both vehicles exist by now, so two frames do where a first build needed a wait.
    Frames(2);
    EXPECT_EQ(Progress::game().activeCar, 0);
    EXPECT_EQ(Vehicle(0), base);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(4));
    EXPECT_EQ(model()->car(), base->GetComponent<CarController>());
    std::vector<CarController*> cars;
    // Slots of vehicles never shown are null, so the count is the number of vehicles built over
    // the whole test.
    for (int id = 0; id < GarageModel::kVehicles; ++id)
        if (Vehicle(id)) cars.push_back(Vehicle(id)->GetComponent<CarController>());
    EXPECT_EQ(cars.size(), 2u) << "the base vehicle and the raptor, each built once";
}

TEST_F(PremiumAreaTest, ADetailShowsItsVehicleBuiltUnderTheLoadingIndicatorAndClosingShowsTheActiveOne) {
    StartGarage();
    OpenPremium();

    PressShow(1);
    bool loadingSeen = false;
    ASSERT_TRUE(WaitFor([&] {
        // Remembered over the frames, because the indicator is gone again by the time the vehicle
        // is shown.
        loadingSeen = loadingSeen || Loading();
        return Shown(2);
    }));
    EXPECT_TRUE(loadingSeen);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(Shown(0));

    // The same button closes the detail. The preview never touched activeCar, so the base vehicle
    // returns.
    PressShow(1);
    Frames(2);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(Progress::game().activeCar, 0);

    PressShow(1);
    EXPECT_FALSE(Loading()) << "built once, shown at once";
    // No frame has run since the press: a vehicle built before is shown within the call.
    EXPECT_TRUE(Shown(2));
    // Leaving the area ends the preview.
    model()->OnUpgradesClick();
    EXPECT_TRUE(Shown(0));
}

TEST_F(PremiumAreaTest, ADoublePressOrAPressWhileThePanelSlidesBuysOnce) {
    Progress::game().currency = 25000;
    StartGarage();

    // Only the tab is pressed here; OpenPremium would wait out the slide that the first purchase
    // has to fall into.
    PressPremiumTab();
    ASSERT_TRUE(view->IsAnimPlaying());
    PressBuy(0);
    EXPECT_EQ(Progress::game().currency, 25000) << "the panel was still sliding in";
    ASSERT_TRUE(WaitFor([this] { return !view->IsAnimPlaying(); }));

    PressBuy(0);
    // One frame apart, well inside a double click. If the second press counted, it would meet the
    // "UNEQUIP" button and set activeCar back to 0.
    Frames(1);
    PressBuy(0);
    Frames(kNextPressFrames);
    // 25000 less the buggy's 10000, taken once.
    EXPECT_EQ(Progress::game().currency, 15000);
    EXPECT_EQ(Progress::game().activeCar, 1) << "the second press of the double click did not set it aside";
    EXPECT_EQ(Caption(0), Key("UNEQUIP"));
}

TEST_F(PremiumAreaTest, KeysGoOnFromTheFirstBuyButtonWhenThePanelOpens) {
    Progress::game().currency = 10000;
    StartGarage();
    OpenPremium();
    // No button was clicked or focused by the test, so the key reaches the first buy button only
    // if opening the panel put the focus there. The 10000 coins are exactly that item's price.
    TapKey(engine::Key::Return);
    EXPECT_TRUE(Progress::premium().boughtItems[0]);
    EXPECT_EQ(Progress::game().activeCar, 1);
}

TEST_F(PremiumAreaTest, TheSuperGunIsPutOnAndTakenOffAndItsPreviewUsesTheCloseUp) {
    // Ownership and wearing are stored apart; superGunEquiped is left false, which gives the
    // "EQUIP" caption below.
    Progress::premium().boughtItems[PremiumModel::kSuperGunItem] = true;
    StartGarage();
    OpenPremium();
    EXPECT_EQ(Caption(PremiumModel::kSuperGunItem), Key("EQUIP")) << "owned, not worn";

    PressShow(PremiumModel::kSuperGunItem);
    // Level 6 is the super gun on the figure. The preview only changes the figure, and closing it
    // returns to 0, the gun level of this player.
    EXPECT_EQ(FigureGun(), 6);
    EXPECT_TRUE(WaitFor([this] { return garageView->IsCustCamera(); }));
    PressShow(PremiumModel::kSuperGunItem);
    EXPECT_EQ(FigureGun(), 0);
    // Waits for the camera to be back and at rest, since the custom flag alone does not tell that
    // the movement has ended.
    EXPECT_TRUE(WaitFor([this] { return !garageView->IsCustCamera() && !garageView->IsCameraMoving(); }));

    PressBuy(PremiumModel::kSuperGunItem);
    EXPECT_TRUE(Progress::premium().superGunEquiped);
    EXPECT_EQ(FigureGun(), 6);
    EXPECT_EQ(Caption(PremiumModel::kSuperGunItem), Key("UNEQUIP"));
    Frames(kNextPressFrames);
    PressBuy(PremiumModel::kSuperGunItem);
    EXPECT_FALSE(Progress::premium().superGunEquiped);
    // Taking the gun off keeps it bought, so wearing it again costs nothing and the coins window
    // stays shut.
    EXPECT_TRUE(Progress::premium().boughtItems[PremiumModel::kSuperGunItem]);
    EXPECT_EQ(FigureGun(), 0);
    EXPECT_EQ(logic->coinsWindows, 0);
}

TEST_F(PremiumAreaTest, AGunUpgradeTakesTheSuperGunOffAndItStaysOwned) {
    Progress::premium().boughtItems[PremiumModel::kSuperGunItem] = true;
    Progress::premium().superGunEquiped = true;
    Progress::game().currency = 100000;
    StartGarage();
    // The garage opens on the upgrades area; its row buttons are pressed only after the panel is
    // out and has stopped sliding.
    ASSERT_TRUE(WaitFor([this] { return !upgrades->IsAnimPlaying() && upgrades->upgrades.object->activeSelf(); }));
    EXPECT_EQ(FigureGun(), 6);

    upgrades->rows[0].buyBtn->Press();  // the gun, slot 1
    EXPECT_EQ(Progress::Player().gunActLev, 1);
    EXPECT_FALSE(Progress::premium().superGunEquiped);
    EXPECT_TRUE(Progress::premium().boughtItems[PremiumModel::kSuperGunItem]);
    // The figure follows at once from the super gun's 6 to the upgrade just bought, 1.
    EXPECT_EQ(FigureGun(), 1);
    OpenPremium();
    EXPECT_EQ(Caption(PremiumModel::kSuperGunItem), Key("EQUIP"));
}

// The looks are applied again a while after each refresh; a press in between must not be undone.
TEST_F(PremiumAreaTest, TheLooksSettleOnWhatIsOwnedAndActiveAfterThePressesInBetween) {
    // Items 1 and 3 are owned: the bike and the super gun. Active vehicle 2 is item 1, hence its
    // "UNEQUIP" caption.
    Progress::premium().boughtItems = {false, true, false, true, false};
    Progress::game().activeCar = 2;
    StartGarage();
    OpenPremium();
    EXPECT_EQ(Caption(1), Key("UNEQUIP"));

    PressBuy(1);  // set aside at once, before the first looks are applied again
    // Runs past the delayed second pass over the looks. If that pass used the state from before
    // the press, item 1 would read "UNEQUIP" again.
    Frames(90);
    EXPECT_EQ(Progress::game().activeCar, 0);
    const std::vector<std::string> captions = {Caption(0), Caption(1), Caption(2), Caption(3), Caption(4)};
    // The gun in place 3 is owned but not worn, so it reads "EQUIP" like the bike just set aside;
    // the three others are still for sale.
    EXPECT_EQ(captions, (std::vector<std::string>{Key("BUY"), Key("EQUIP"), Key("BUY"), Key("EQUIP"), Key("BUY")}));
    EXPECT_EQ(Price(1), Key("BOUGHT"));
    // The coin goes with a price: hidden beside "BOUGHT", shown beside 20000.
    EXPECT_FALSE(view->items[1].coin->activeSelf());
    EXPECT_EQ(Price(2), "20000");
    EXPECT_TRUE(view->items[2].coin->activeSelf());
}

TEST_F(PremiumAreaTest, AnActiveVehicleIdThatNamesNoVehicleIsTheBaseVehicle) {
    Progress::premium().boughtItems[0] = true;
    // Vehicle ids end below GarageModel::kVehicles; 9 lies outside and is shown as vehicle 0.
    Progress::game().activeCar = 9;
    StartGarage();
    EXPECT_TRUE(Shown(0));
    OpenPremium();
    Frames(60);
    // Item 0 is owned but must not pass for the active one, so no button may offer to take
    // anything off.
    for (int item = 0; item < PremiumModel::kItems; ++item) EXPECT_NE(Caption(item), Key("UNEQUIP")) << item;

    // An owned item is put on without paying, and this replaces the stored 9 with a valid id.
    PressBuy(0);
    EXPECT_EQ(Progress::game().activeCar, 1);
    EXPECT_TRUE(WaitFor([this] { return Shown(1); }));
}

}  // namespace

namespace {

TEST_F(PremiumAreaTest, EscapeTakesAnOpenDetailPanelInBeforeItLeavesTheGarage) {
    StartGarage();
    OpenPremium();
    PressShow(1);
    // Escape is pressed only after the detail has finished sliding out, so the first press finds
    // an open panel at rest.
    ASSERT_TRUE(WaitFor([this] { return !view->IsAnimPlaying(); }));
    model()->OnEscape();
    // The detail went in; the garage is still there.
    EXPECT_FALSE(model()->premiumModel()->CloseOpenDetail());
    EXPECT_NE(Game::CurrentScene(), GameScene::Menu);
    // With no detail left, the same key now leaves for the menu.
    model()->OnEscape();
    EXPECT_EQ(Game::CurrentScene(), GameScene::Menu);
}

}  // namespace
