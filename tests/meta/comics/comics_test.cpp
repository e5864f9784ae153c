// The opening comic: its panels in turn at their speed, the press that finishes a panel, and its
// play button (or Escape) marking it seen and leading into the lesson race or the garage.
#include "comic_fixture.h"

#include "engine/core/input.h"
#include "engine/core/scene_manager.h"
#include "game/flow/game.h"
#include "meta/comics/comic_scenes.h"
#include "meta/comics/comics.h"
#include "progress/progress.h"
#include "race/tutorial_logic.h"

#include <string>
#include <vector>

namespace {

// Garage and Trip are registered as empty scenes, enough for the comic to have somewhere to go.
// The listener writes down each loaded scene in order, so the last entry tells where the comic
// led.
class ComicsTest : public EngineTest, public ComicFixture {
protected:
    ComicsTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        for (const char* name : {"Garage", "Trip"})
            engine().scenes().RegisterScene(name, [](engine::Scene&) {});
        RegisterComicScenes();
        engine().scenes().sceneLoaded.Add([this](engine::Scene& s, engine::LoadSceneMode) { loads.push_back(s.name()); });
    }

    // Fills the comics pointer that Read dereferences, so a test has to call it first.
    Comics& Open() {
        engine().scenes().LoadScene(Comics::kSceneName);
        // Loaded at the end of the first frame, started in the second.
        Frames(2);
        comics = engine::Find("Backdrop")->GetComponent<Comics>();
        return *comics;
    }

    // Frames are counted from 1 at this call, not from the scene's load. It ends when the play
    // button shows or after 1800 frames, and a panel that never got there keeps -1.
    PanelTimes Read(const std::function<void(int)>& each = {}) {
        return Watch(*comics, *comics->_playBtn, [this] { Frames(1); }, each);
    }

    Comics* comics = nullptr;
    std::vector<std::string> loads;
};

TEST_F(ComicsTest, PanelsFadeInOneAfterAnotherInFiftyFramesEachWithTheirCaptions) {
    Open();
    EXPECT_EQ(Game::currentState(), gameState::Comics);
    EXPECT_FALSE(comics->_playBtn->gameObject().activeSelf());
    const PanelTimes t = Read();
    ASSERT_EQ(t.start.size(), 5u);
    // Half a second at 60 frames a second before the first.
    EXPECT_NEAR(t.start[0], 31, 2);
    for (std::size_t i = 0; i < t.start.size(); ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        // Both end frames count, hence the plus one: a panel first seen on frame 31 has to be
        // opaque on frame 80.
        EXPECT_EQ(t.opaque[i] - t.start[i] + 1, 50);
        if (i > 0) {
            EXPECT_EQ(t.start[i], t.opaque[i - 1] + 1) << "a panel waits for the one before, and no longer";
        }
    }
    EXPECT_TRUE(t.captionsFollowed);
    EXPECT_TRUE(comics->_playBtn->gameObject().activeSelf());
}

TEST_F(ComicsTest, APressFinishesThePanelBeingDrawnAndAnOpaquePanelIsSkipped) {
    Open();
    // The fourth panel is authored opaque: the fifth follows the third at once.
    comics->_images[3]->SetColor({1, 1, 1, 1});
    comics->Texts[3]->SetColor({0, 0, 0, 1});
    int pressedAt = -1;
    const PanelTimes t = Read([&](int at) {
        // This runs after frame `at` has been stepped, so the key is seen by frame at + 1, which
        // is where the panel is expected to finish. The next call goes to the else branch and
        // releases the key, so the press lasts one frame and cannot finish a later panel too.
        if (pressedAt < 0 && comics->_images[1]->color().a > 0.3f) {
            pressedAt = at;
            engine().input().SetKey(engine::Key::Return, true);
        } else {
            engine().input().SetKey(engine::Key::Return, false);
        }
    });
    ASSERT_GT(pressedAt, 0);
    EXPECT_EQ(t.opaque[1], pressedAt + 1) << "the press finishes the panel in its frame";
    EXPECT_EQ(t.opaque[2] - t.start[2] + 1, 50) << "the next one is drawn at its own speed";
    // The opaque fourth panel costs no frames: the fifth starts on the very frame after the third
    // is done.
    EXPECT_EQ(t.start[4], t.opaque[2] + 1);
}

struct Leaving {
    // Becomes the end of the test's name, so it must be unique and made only of letters and
    // digits.
    const char* name;
    bool lessonPending;
    bool escape;
    const char* leadsTo;
};

class ComicsLeaveTest : public ComicsTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(ComicsLeaveTest, TheComicIsMarkedSeenAndLeadsIntoTheLessonOrTheGarage) {
    const Leaving& c = GetParam();
    // The lesson state is put in place before the comic opens, so it is settled by the time the
    // comic is left.
    Progress::tutorial().isRaceShown = !c.lessonPending;
    TutorialLogic::InitTutorial();
    // Taken before the comic opens, since only the way into the lesson race is expected to add a
    // day.
    const int days = Progress::statistics().days;
    Open();
    Frames(2);
    if (c.escape) {
        TapKey(engine::Key::Escape);
    } else {
        // The button is hidden while panels are still being drawn, and a Return pressed then would
        // finish a panel instead of pressing Play.
        ASSERT_TRUE(RunUntil([this] { Frames(1); }, [this] { return comics->_playBtn->gameObject().activeSelf(); }));
        // The focus is on Play: Return presses it.
        TapKey(engine::Key::Return);
    }
    Frames(2);
    EXPECT_TRUE(Progress::game().isComicsShowed);
    ASSERT_FALSE(loads.empty());
    // Opening the comic is itself a recorded load, so only the last entry says where it led.
    EXPECT_EQ(loads.back(), c.leadsTo);
    EXPECT_EQ(Progress::statistics().days, days + (c.lessonPending ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ways, ComicsLeaveTest,
                         ::testing::Values(Leaving{"PlayIntoTheLesson", true, false, "Trip"},
                                           Leaving{"PlayIntoTheGarage", false, false, "Garage"},
                                           Leaving{"EscapeIntoTheGarage", false, true, "Garage"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
