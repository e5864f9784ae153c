// The detail panels: one out at a time with its preview on the vehicle or the figure, the gun's
// through the close-up camera; the premium vehicle's panel; the panels' motions.
#include "engine/animation/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/panel_clips.h"
#include "garage/upgrades_fixture.h"

namespace {

using Items = std::vector<std::pair<int, bool>>;

// Each recorded pair is a slot and its disable flag, so false opens and true closes. The button's
// text counts from 1: "3" stands for slot 2.
TEST_F(UpgradesTest, AShowButtonOpensItsDetailPanelAndClosesTheOneOut) {
    MakeModel();
    model->SetUpgradesPanel(true);
    // Bought level 2 makes the gun preview show level 3, which tells the preview apart from the
    // owned gun.
    Progress::Player().gunActLev = 2;

    recorder.controller->OnShowUpgrade("3");
    EXPECT_EQ(recorder.items, (Items{{2, false}}));
    EXPECT_TRUE(HullArmorShown()) << "armour level 1 previewed";
    recorder.controller->OnShowUpgrade("3");
    EXPECT_EQ(recorder.items, (Items{{2, false}, {2, true}})) << "the same button again closes it";
    EXPECT_FALSE(HullArmorShown());

    recorder.controller->OnShowUpgrade("1");
    EXPECT_EQ(FigureGun(), 3);
    recorder.controller->OnShowUpgrade("2");
    // Switching from gun to launcher records the opening of slot 1 before the closing of slot 0. A
    // change in that order fails here.
    EXPECT_EQ(recorder.items, (Items{{2, false}, {2, true}, {0, false}, {1, false}, {0, true}}));
    EXPECT_EQ(FigureGun(), 2) << "the gun preview ends with its panel";
    EXPECT_EQ(garage->camera, (std::vector<bool>{true, false})) << "only the gun panel takes the close-up";

    // "6" would be slot 5, one past the last, and "x" is no number; neither may reach the view.
    recorder.controller->OnShowUpgrade("6");
    recorder.controller->OnShowUpgrade("x");
    EXPECT_EQ(recorder.items.size(), 5u) << "no such slot";
    model->SetUpgradesPanel(false);
    recorder.controller->OnShowUpgrade("2");
    EXPECT_EQ(recorder.items.size(), 5u) << "a panel sliding out takes no presses";
}

// The purchase is of another kind than the open panel, so the closing must not depend on which
// upgrade was bought.
TEST_F(UpgradesTest, BuyingClosesTheDetailPanelThatIsOut) {
    MakeModel();
    model->SetUpgradesPanel(true);
    Progress::game().currency = 10000;
    recorder.controller->OnShowUpgrade("1");
    model->OnArmorClick();
    EXPECT_EQ(recorder.items, (Items{{0, false}, {0, true}}));
    EXPECT_EQ(garage->camera, (std::vector<bool>{true, false})) << "the close-up ends with the gun panel";
    EXPECT_EQ(FigureGun(), 0);
    // If the model still took slot 0 for open, this press would record a closing and not an
    // opening.
    recorder.controller->OnShowUpgrade("1");
    EXPECT_EQ(recorder.items.back(), (std::pair{0, false})) << "counted as closed";
}

// The saved level is already 5, so the next-level preview has nowhere to go and stays at frame 5.
// Ending the preview brings back frame 6, the super gun, not the saved level's frame.
TEST_F(UpgradesTest, TheGunPreviewShowsTheSuperGunWhenItIsOn) {
    MakeModel();
    Progress::premium().superGunEquiped = true;
    Progress::Player().gunActLev = 5;
    model->SetPreview(0, true);
    EXPECT_EQ(FigureGun(), 5) << "no level above 5";
    model->ResetPreview();
    EXPECT_EQ(FigureGun(), 6);
}

// The premium panel has its own controller call and its own list of items. Its buttons toggle and
// switch like the ordinary ones, but must leave the ordinary items and the close-up camera alone.
TEST_F(UpgradesTest, APremiumVehicleShowsItsOwnFiguresAndOnlyLooks) {
    CarController* beast = MakeCar(4, {20, 5});
    MakeModel();
    model->ChangeCar(beast);
    model->SetSuperCarUpgrades(true);
    EXPECT_EQ(recorder.superCarPanel, std::vector<bool>{true});
    // The beast's 160 health is the base car's armour at level 2 (120, 145, then 175).
    EXPECT_EQ(recorder.superCarValue[2], "Health 160");
    // Stars show the highest base level whose figure the vehicle reaches: 160 passes 145 at level
    // 2 but falls short of 175.
    EXPECT_EQ(recorder.superCarStars[2], 2);
    EXPECT_EQ(recorder.superCarStars[0], 5) << "the best ordinary gun";

    recorder.controller->OnShowSuperCarUpgrade("4");
    recorder.controller->OnShowSuperCarUpgrade("5");
    recorder.controller->OnShowSuperCarUpgrade("5");
    // "4" opens slot 3, "5" opens slot 4 and then closes slot 3, and the second "5" closes slot 4.
    EXPECT_EQ(recorder.superCarItems, (Items{{3, false}, {4, false}, {3, true}, {4, true}}));
    EXPECT_TRUE(recorder.items.empty());
    EXPECT_TRUE(garage->camera.empty());
}

// Needs the real view, since the recording one has no motion. The waits run a tenth of a second
// past each clip so that the end pose is reached.
TEST_F(UpgradesTest, PanelsSlideInAndOutAndHoldTheAreaWhileTheyMove) {
    UpgradesView& view = BuildRealView();
    MakeModel(view);
    engine::GameObject* panel = view.upgrades.object;
    // Read before the first opening, while the panel still lies at its resting place; once the
    // slide starts, this would be a passing position.
    const float shownX = panel->transform().localPosition().x;
    EXPECT_FALSE(panel->activeSelf());

    model->SetUpgradesPanel(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_GT(panel->transform().localPosition().x, shownX + 400) << "it comes from off the right edge";
    EXPECT_TRUE(model->IsAnimPlaying());
    Seconds(kCustomPanelAnimLength + 0.1);
    EXPECT_FALSE(model->IsAnimPlaying());
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, shownX);

    // The detail panel opens by scale, not by position, and holds the area just as the main panel
    // does.
    view.rows[3].showBtn->Press();
    engine::GameObject* detail = view.upgrades.details[3].panel;
    EXPECT_TRUE(model->IsAnimPlaying());
    Seconds(kMoveOutPanelLength + 0.1);
    EXPECT_FLOAT_EQ(detail->transform().localScale().x, 1);

    // Closed with a detail panel still out, so that one has to be put away along with the main
    // panel.
    model->SetUpgradesPanel(false);
    EXPECT_TRUE(panel->activeSelf()) << "until it has slid out";
    Seconds(kCustomPanelAnimLength + 0.1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(model->IsAnimPlaying());
    EXPECT_FLOAT_EQ(detail->transform().localScale().x, 0) << "tucked in for the next opening";

    // The premium panel was not opened in this test. A closing motion on it would block the area
    // for no visible reason.
    model->SetSuperCarUpgrades(false);
    EXPECT_FALSE(view.superCar.object->activeSelf());
    EXPECT_FALSE(model->IsAnimPlaying()) << "closing a hidden panel holds nothing";
}

}  // namespace
