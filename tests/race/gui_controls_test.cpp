#include "gui_fixture.h"

#include "race/i_gui_container.h"
#include "race/i_gui_controlls_messenger.h"

namespace {

class GuiControlsTest : public GuiTest {
protected:
    GuiControlsTest() {
        StartHud(1);
        controls = gui->igui_container->interface_Controls.Get();
    }

    // Canvas units from the screen centre; one unit is one pixel here.
    void Finger(engine::Vec2 at, engine::TouchPhase phase) {
        engine().input().SetTouches({{0, {at.x + 640, at.y + 360}, phase}});
        Frames(1);
        if (phase == engine::TouchPhase::Ended) {
            engine().input().SetTouches({});
            Frames(1);
        }
    }
    IGUIControllsMessenger* controls = nullptr;
};

TEST_F(GuiControlsTest, TheThumbButtonsDriveTheRaceActions) {
    const engine::Vec2 jump{-640 + 160, -360 + 160}, fire{640 - 160, -360 + 160};
    int jumpClicks = 0;
    controls->OnJumpButtonClicked.Add([&] { ++jumpClicks; });
    Finger(jump, engine::TouchPhase::Began);
    Finger(jump, engine::TouchPhase::Ended);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(jumpClicks, 1);

    Finger(fire, engine::TouchPhase::Began);
    Finger(fire, engine::TouchPhase::Moved);
    EXPECT_EQ(fires, 1) << "holding fires once";
    EXPECT_EQ(fireOffs, 0);
    Finger(fire + engine::Vec2{0, 400}, engine::TouchPhase::Moved);
    EXPECT_EQ(fireOffs, 1) << "sliding off lets go";
    Finger(fire, engine::TouchPhase::Moved);
    EXPECT_EQ(fires, 2) << "sliding back on fires again";
    Finger(fire, engine::TouchPhase::Ended);
    EXPECT_EQ(fireOffs, 2);
}

TEST_F(GuiControlsTest, DisablingAHeldFireWaitsForTheRelease) {
    IGUIControllsButton* fire = controls->buttonFire.Get();
    fire->Press();
    controls->SetFireButtonState(false);
    EXPECT_EQ(fire->type, IGUIControllsButton::Type::Pressed);
    EXPECT_EQ(fireOffs, 0);
    fire->Release();
    EXPECT_EQ(fire->type, IGUIControllsButton::Type::Disabled);
    EXPECT_EQ(fireOffs, 1);
    EXPECT_TRUE(log_.Contains("Work!!!"));
    fire->Press();
    EXPECT_EQ(fires, 1) << "a disabled button takes no press";
    controls->SetFireButtonState(true);
    fire->Press();
    EXPECT_EQ(fires, 2);
}

TEST_F(GuiControlsTest, TheControlsAreBoundOnce) {
    controls->InitControlls([] {}, [] {}, [] {});
    EXPECT_TRUE(log_.Contains("Controls already is inited but you try do that!"));
    controls->Jump();
    EXPECT_EQ(jumps, 1) << "the first binding stays";
}

}  // namespace
