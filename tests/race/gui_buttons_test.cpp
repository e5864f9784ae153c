#include "gui_fixture.h"

#include "engine/ui/button.h"
#include "race/i_gui_controller.h"
#include "services/analytics_manager.h"

#include <string>
#include <vector>

namespace {

struct RecordingController : IGUIController {
    std::vector<std::string> calls;
    void OnGoClick() override { calls.push_back("go"); }
    void OnPauseClick() override { calls.push_back("pause"); }
    void OnMusicClick() override { calls.push_back("music"); }
    void OnSoundClick() override { calls.push_back("sound"); }
    void OnHomeClick() override { calls.push_back("home"); }
    void OnRestartClick() override { calls.push_back("restart"); }
    void OnResumeClick() override { calls.push_back("resume"); }
    void OnFuelClick() override { calls.push_back("fuel"); }
    void OnShareClick() override { calls.push_back("share"); }
    void ShowInterstitialAd() override { calls.push_back("interstitial"); }
};

class GuiButtonsTest : public GuiTest {
protected:
    GuiButtonsTest() {
        engine().scenes().LoadScene(GUILogic::kSceneName, engine::LoadSceneMode::Additive);
        Frames(1);
        view = engine::Find(GUIView::kObjectName)->GetComponent<GUIView>();
        view->Init(controller);
        logged = AnalyticsManager::onEvent.Subscribe([this](const AnalyticsRecord& r) {
            if (r.category == "pause") controller.calls.push_back("log " + std::string(r.event));
        });
    }
    RecordingController controller;
    engine::Subscription logged;
};

TEST_F(GuiButtonsTest, EachButtonCallsItsControllerOperationThenLogs) {
    struct Case {
        const char* name;
        engine::Button* button;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"pause", view->pauseBtnOff, {"pause"}},
        {"resume", view->resumeBtn, {"resume", "log resume"}},
        {"restart", view->restartBtn, {"restart", "log restart"}},
        {"pause panel home", view->homeBtn, {"home", "interstitial", "log garage"}},
        {"result home", view->endhimeBtn, {"interstitial"}},
        {"music", view->music.button, {"music", "log music"}},
        {"sound", view->sound.button, {"sound", "log sound"}},
        {"go", view->goBtn, {"go"}},
        {"fuel", view->fuelBtn, {"fuel"}},
    };
    // Hidden buttons take no clicks: every panel is up.
    for (engine::GameObject* panel : {view->pausePanel, view->resultPanel, &view->goBtn->gameObject()}) panel->SetActive(true);
    for (const Case& c : cases) {
        controller.calls.clear();
        c.button->Press();
        EXPECT_EQ(controller.calls, c.calls) << c.name;
    }
}

TEST_F(GuiButtonsTest, ThePauseButtonTakesARealClickAndNoneOnceDisabled) {
    // The pause button sits 72 units in from the top-right corner.
    auto click = [&] {
        engine().input().SetMousePosition({1280 - 72, 720 - 70});
        engine().input().SetMouseButton(0, true);
        Frames(1);
        engine().input().SetMouseButton(0, false);
        Frames(1);
    };
    click();
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"pause"}));
    view->SetPauseBtnDisable();
    click();
    EXPECT_EQ(controller.calls.size(), 1u);
}

}  // namespace
