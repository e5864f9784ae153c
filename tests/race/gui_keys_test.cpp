// The race's windows by keys and by a pad: the focus starts on each window's main action,
// moves with the arrows or the d-pad, presses with Return or A; the back key pauses the race,
// resumes it from the pause panel and leaves the result window.
#include "gui_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/core/input_names.h"
#include "engine/core/scene_manager.h"
#include "game/flow/game.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Key;
using engine::PadButton;

// One press by either device.
struct Tap {
    Key key = Key::None;
    PadButton pad = PadButton::None;
};

class GuiKeysTest : public GuiTest {
protected:
    void Press(Tap t) { t.key != Key::None ? TapKey(t.key) : TapPad(t.pad); }

    std::string Focused() {
        const engine::Selectable* s = engine::EventSystem::Ensure().focus().focused();
        return s ? s->gameObject().name() : "none";
    }

    void Pause(Tap t) {
        Press(t);
        ASSERT_EQ(Game::currentState(), gameState::PausedRace);
    }
};

struct Device {
    const char* name;
    Tap back, left, right, submit;
};
const Device kDevices[] = {
    {"keys", {Key::Escape}, {Key::Left}, {Key::Right}, {Key::Return}},
    {"pad", {Key::None, PadButton::B}, {Key::None, PadButton::DpadLeft}, {Key::None, PadButton::DpadRight},
     {Key::None, PadButton::A}},
};

TEST_F(GuiKeysTest, ThePausePanelStartsOnResumeMovesAlongItsRowAndTheBackKeyResumes) {
    StartHud(1);
    Progress::gameEnergy().isInfinite = true;
    for (const Device& d : kDevices) {
        Pause(d.back);
        EXPECT_EQ(Focused(), "Resume") << d.name;
        Press(d.left);
        EXPECT_EQ(Focused(), "Home") << d.name;
        Press(d.right);
        Press(d.right);
        EXPECT_EQ(Focused(), "Restart") << d.name;
        Press(d.back);
        EXPECT_EQ(Game::currentState(), gameState::Race) << d.name << ": back resumes";
        EXPECT_FALSE(view->pausePanel->activeSelf()) << d.name;

        Pause(d.back);
        EXPECT_EQ(Focused(), "Resume") << d.name << ": opened again, it starts on its main action";
        Press(d.submit);
        EXPECT_EQ(Game::currentState(), gameState::Race) << d.name << ": Resume pressed";
    }
}

TEST_F(GuiKeysTest, EveryPauseKeyStopsTheRaceAndStartOrPResumesIt) {
    StartHud(1);
    struct Case {
        const char* name;
        Tap pause, resume;
    };
    const Case cases[] = {
        {"P", {Key::P}, {Key::P}},
        {"Escape, then Escape", {Key::Escape}, {Key::Escape}},
        {"Start", {Key::None, PadButton::Start}, {Key::None, PadButton::Start}},
        {"B, then the pad's Back", {Key::None, PadButton::B}, {Key::None, PadButton::Back}},
    };
    for (const Case& c : cases) {
        Pause(c.pause);
        Press(c.resume);
        EXPECT_EQ(Game::currentState(), gameState::Race) << c.name;
    }
}

TEST_F(GuiKeysTest, APadPluggedInOrLostMidRacePausesItAndNothingElseDoes) {
    StartHud(1);
    engine::Input& input = engine().input();
    input.SetPadConnected(true);
    Frames(1);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace) << "connected";
    view->resumeBtn->Press();
    Frames(2);
    ASSERT_EQ(Game::currentState(), gameState::Race);

    input.SetPadConnected(false);
    Frames(1);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace) << "lost";
    Frames(10);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace) << "stays paused until the player resumes";
}

TEST_F(GuiKeysTest, TheBoosterPanelStartsOnGoAndReturnStartsTheRace) {
    StartHud(2);
    ASSERT_EQ(Game::currentState(), gameState::PreRace);
    EXPECT_EQ(Focused(), "GO");
    TapKey(Key::Escape);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace) << "the back key pauses before the start too";
    TapKey(Key::Escape);
    EXPECT_EQ(Game::currentState(), gameState::PreRace);
    EXPECT_EQ(Focused(), "GO") << "back on GO after the pause";
    TapKey(Key::Return);
    EXPECT_EQ(Game::currentState(), gameState::Race);
    EXPECT_EQ(Focused(), "none") << "racing, the keys are the race's";
}

class GuiResultKeysTest : public GuiKeysTest, public ::testing::WithParamInterface<Tap> {};

TEST_P(GuiResultKeysTest, TheResultWindowStartsOnHomeWhichReturnAOrTheBackKeyPress) {
    engine::SceneManager& scenes = engine().scenes();
    for (const char* name : {"Menu", "Garage"}) scenes.RegisterScene(name, [](engine::Scene&) {});
    StartHud(1);
    std::vector<std::string> opened;
    engine::Subscription loaded =
        scenes.sceneLoaded.Subscribe([&](engine::Scene& scene, engine::LoadSceneMode) { opened.push_back(scene.name()); });
    gui->SetGameResultWindow(0, 10, 0, false, 0);
    Frames(60);
    ASSERT_TRUE(view->resultPanel->activeSelf());
    EXPECT_EQ(Focused(), "Home");
    Press(GetParam());
    Frames(2);
    loaded.End();
    EXPECT_EQ(opened, std::vector<std::string>{"Garage"});
}

INSTANTIATE_TEST_SUITE_P(Presses, GuiResultKeysTest,
                         ::testing::Values(Tap{Key::Return}, Tap{Key::None, PadButton::A}, Tap{Key::Escape},
                                           Tap{Key::None, PadButton::B}),
                         [](const auto& info) {
                             return std::string(info.param.key != Key::None ? engine::KeyName(info.param.key)
                                                                            : engine::PadButtonName(info.param.pad));
                         });

}  // namespace
