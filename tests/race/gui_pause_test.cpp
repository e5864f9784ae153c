#include "gui_fixture.h"

#include "audio/audio.h"
#include "engine/animation/animation.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "services/analytics_manager.h"

#include <string>
#include <vector>

namespace {

using GuiPauseTest = GuiTest;

void PressKey(engine::Input& input, engine::Key key) {
    input.SetKey(key, true);
    input.SetKey(key, false);
}

TEST_F(GuiPauseTest, PauseStopsTimeAndSoundAndResumeBringsBothBack) {
    StartHud(1);
    ASSERT_EQ(Game::currentState(), gameState::Race) << "the first race starts without the booster panel";
    Progress::gameEnergy().isInfinite = true;

    PressKey(engine().input(), engine::Key::P);
    Frames(1);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace);
    EXPECT_EQ(engine().time().timeScale, 0);
    EXPECT_TRUE(Audio::paused());
    EXPECT_TRUE(view->pausePanel->activeSelf());
    EXPECT_EQ(TextOf(view->planText), "DAY 1");
    EXPECT_TRUE(view->infinityIcon->activeSelf());
    EXPECT_FALSE(view->pauseFuelText->gameObject().activeSelf()) << "infinite fuel shows no number";

    view->resumeBtn->Press();
    Frames(1);
    EXPECT_EQ(Game::currentState(), gameState::Race);
    EXPECT_EQ(engine().time().timeScale, 1);
    EXPECT_FALSE(Audio::paused());
    EXPECT_FALSE(view->pausePanel->activeSelf());

    PressKey(engine().input(), engine::Key::P);
    Frames(1);
    PressKey(engine().input(), engine::Key::P);
    Frames(1);
    EXPECT_EQ(Game::currentState(), gameState::Race) << "P also resumes";
    EXPECT_EQ(engine().time().timeScale, 1);
}

TEST_F(GuiPauseTest, TheRaceWidgetsGoAtOnceStayAwayWhileTheGameStandsAndComeBackAfter) {
    StartHud(1);
    engine::GameObject* top = view->interfaceAnim->gameObject().FindChild("Top");
    ASSERT_NE(top, nullptr);
    const float shown = top->transform().localPosition().y;

    view->pauseBtnOff->Press();
    const float away = top->transform().localPosition().y;
    EXPECT_GT(away, shown + 100) << "put away in the press itself";
    Frames(60);
    EXPECT_FLOAT_EQ(top->transform().localPosition().y, away) << "the game stands, and so do they";

    view->resumeBtn->Press();
    Frames(60);
    EXPECT_NEAR(top->transform().localPosition().y, shown, 0.5f);
}

TEST_F(GuiPauseTest, SwitchesFlipTheSettingTheAudioAndTheIcons) {
    StartHud(1);
    view->pauseBtnOff->Press();
    std::vector<std::string> labels;
    const engine::Subscription logged = AnalyticsManager::onEvent.Subscribe([&](const AnalyticsRecord& r) {
        if (r.category == "pause") labels.push_back(std::string(r.event) + ":" + std::string(r.label));
    });
    struct Case {
        const char* name;
        engine::Button* button;
        bool Progress::Settings::*setting;
        bool (*audio)();
        GUIView::SwitchButton* icons;
    };
    const Case cases[] = {
        {"music", view->music.button, &Progress::Settings::isMusic, &Audio::musicEnabled, &view->music},
        {"sound", view->sound.button, &Progress::Settings::isSound, &Audio::soundEnabled, &view->sound},
    };
    for (const Case& c : cases) {
        for (bool expected : {false, true}) {
            c.button->Press();
            EXPECT_EQ(Progress::settings().*c.setting, expected) << c.name;
            EXPECT_EQ(c.audio(), expected) << c.name;
            EXPECT_EQ(c.icons->icons[0]->activeSelf(), expected) << c.name;
            EXPECT_EQ(c.icons->icons[1]->activeSelf(), !expected) << c.name;
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"music:off", "music:on", "sound:off", "sound:on"}));
}

TEST_F(GuiPauseTest, GoingToTheBackgroundMidRacePauses) {
    StartHud(1);
    engine().application().SetPaused(true);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace);
    engine().application().SetPaused(false);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace) << "coming back leaves it paused";
}

}  // namespace
