// The race's result window offers the rate-us prompt through the HUD's own dialog window.
#include "race/gui_fixture.h"

#include "engine/prefs/preferences.h"
#include "game/rate_us_hook.h"
#include "garage/windows/dialog_window_view.h"
#include "garage/windows/garage_window_scenes.h"
#include "meta/rate_us/rate_us_manager.h"

namespace {

class RateUsResultTest : public GuiTest {
protected:
    RateUsResultTest() {
        RegisterGarageWindowScenes();
        PlugRateUsIntoResults();
    }
    ~RateUsResultTest() override { GUIView::onResultShown = [](GUIView&) {}; }

    // The result window of a race on that play day, once it is up.
    bool AskedAfterRace(int days) {
        StartHud(days);
        gui->SetGameResultWindow(0, 10, 0, false, 0);
        Frames(120);
        const engine::GameObject* canvas = engine::Find(DialogWindowView::kObjectName);
        const auto* dialog = canvas ? canvas->GetComponent<DialogWindowView>() : nullptr;
        return dialog && dialog->_panelQuestion->activeSelf();
    }
};

TEST_F(RateUsResultTest, TheSecondPlayDaysResultAsks) { EXPECT_TRUE(AskedAfterRace(2)); }

TEST_F(RateUsResultTest, AnAnsweredPromptIsNotAskedAgain) {
    engine::Preferences().SetInt(RateUsManager::kRatedKey, 1);
    EXPECT_FALSE(AskedAfterRace(2));
}

TEST_F(RateUsResultTest, ThirdDayDoesNotAsk) { EXPECT_FALSE(AskedAfterRace(3)); }

}  // namespace
