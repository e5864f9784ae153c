/*
 * Runs the start-up from the splash to the menu, frame by frame, and the loading screen on its
 * own. The fixture puts recording callbacks into the service hooks and listens for scene loads, so
 * the tests advance frames and then compare what was recorded, in which order and how often.
 */
#include "engine/engine_fixture.h"

#include "engine/localization/localization.h"
#include "game/splash_skip.h"
#include "game/start_up_scenes.h"
#include "game/start_up_services.h"
#include "progress/progress.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class StartUpTest : public EngineTest {
protected:
    StartUpTest() {
        RegisterStartUpScenes();
        engine().scenes().sceneLoaded.Add([this](engine::Scene& s, engine::LoadSceneMode) { loads.push_back(s.name()); });
        StartUpServices::startAnalyticsSession = [this] { starts.push_back(engine().time().frameCount); };
        StartUpServices::initAdvertising = [this] { order.push_back("ads"); };
        StartUpServices::createAdvertWrapper = [this] { order.push_back("wrapper"); };
    }
    ~StartUpTest() override { ResetServices(); }
    // The hooks are static but their lambdas hold this fixture's pointer, so they have to be
    // emptied before the fixture goes.
    static void ResetServices() {
        StartUpServices::startAnalyticsSession = nullptr;
        StartUpServices::initAdvertising = nullptr;
        StartUpServices::createAdvertWrapper = nullptr;
    }
    std::vector<std::string> loads;
    // One frame number for each session start; the tests look at the count, to catch a second
    // start.
    std::vector<std::int64_t> starts;
    std::vector<std::string> order;
};

TEST_F(StartUpTest, AFreshInstallReachesTheMenuWithoutAskingForConsent) {
    engine().scenes().LoadScene("Splash");
    Frames(2);
    ASSERT_NE(engine::Find("Logo"), nullptr) << "the logo is shown once the consent step is done";
    Frames(2);
    // Pins the start to one frame: nothing after four frames, one session after the fifth.
    EXPECT_TRUE(starts.empty());
    Frames(1);
    EXPECT_EQ(starts.size(), 1u) << "three frames after the logo showed";
    EXPECT_EQ(order, (std::vector<std::string>{"wrapper", "ads"}));
    EXPECT_NE(engine::Find("_notifications"), nullptr) << "reminders are delivered from the start on";
    EXPECT_FALSE(log_.Contains("not built yet"));

    Frames(60 * 4);
    EXPECT_EQ(loads, (std::vector<std::string>{"Splash", "Menu"}));
    EXPECT_EQ(starts.size(), 1u) << "services start once";
    EXPECT_EQ(Progress::game().GDPRads, "1");
    EXPECT_EQ(Progress::game().yourAge, 0);
    EXPECT_TRUE(Progress::game().showAge);
    EXPECT_TRUE(Progress::game().showGDPRads);
    EXPECT_TRUE(Progress::gameEnergy().isInfinite);
    EXPECT_EQ(Progress::settings().Version, DUSTRUN_VERSION);
    EXPECT_TRUE(engine().application().keepScreenOn);
    EXPECT_NE(engine::Find("Play"), nullptr);
}

TEST_F(StartUpTest, AReturningPlayerSkipsTheLogoWithAnyInputAndAFirstStartSeesItInFull) {
    engine::Input& input = engine().input();
    struct Case {
        const char* name;
        std::function<void(bool down)> press;
    };
    const Case cases[] = {
        {"a key", [&](bool down) { input.SetKey(engine::Key::Space, down); }},
        {"a key the game has no name for", [&](bool down) { if (down) input.PressUnnamed(); }},
        {"a click", [&](bool down) { input.SetMouseButton(0, down); }},
        {"a touch", [&](bool down) { input.SetTouches(down ? std::vector<engine::Touch>{{1, {400, 300}}} : std::vector<engine::Touch>{}); }},
    };
    // Pad buttons come in as keys (A, B, X, Start, the d-pad) or, the rest, as keys without a name.
    const auto pressAt = [&](const Case& c, int frame) {
        // The input is down during the frame after the wait, so 3 means the fourth frame. The
        // release takes no frame of its own and is seen in the next one the caller runs.
        Frames(frame);
        c.press(true);
        Frames(1);
        c.press(false);
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes each case begin as a first start; that start records the version, so the later
        // loads of the same case count as a returning player's.
        Progress::settings().Version = "";
        loads.clear();
        starts.clear();
        engine().scenes().LoadScene("Splash");
        pressAt(c, 3);
        // With the press that is 64 frames, and the menu must still not be there.
        Frames(60);
        EXPECT_EQ(loads, std::vector<std::string>{"Splash"}) << "a first start plays the logo in full";
        Frames(60 * 3);
        EXPECT_EQ(loads, (std::vector<std::string>{"Splash", "Menu"}));

        ASSERT_FALSE(Progress::settings().Version.empty()) << "the start recorded the version";
        // Pressed in the second, fourth and thirteenth frame. The loads are compared right after
        // that one frame, so the menu has to be loaded within it. The second frame comes before
        // the fifth, where an untouched fresh start runs the services, so the skip has to start
        // them itself.
        for (int frame : {1, 3, 12}) {
            loads.clear();
            starts.clear();
            engine().scenes().LoadScene("Splash");
            pressAt(c, frame);
            EXPECT_EQ(loads, (std::vector<std::string>{"Splash", "Menu"})) << "pressed at frame " << frame + 1;
            EXPECT_EQ(starts.size(), 1u) << "the services start once, before the menu; frame " << frame + 1;
            // Gives a start that was still waiting the time to show up as a second one.
            Frames(10);
            EXPECT_EQ(starts.size(), 1u);
        }
    }

    loads.clear();
    engine().scenes().LoadScene("Splash");
    // The three phases in seconds at 60 frames each, the fraction dropped, with eight frames to
    // spare.
    Frames(static_cast<int>(60 * (SplashSkip::kShortIn + SplashSkip::kShortStay + SplashSkip::kShortOut)) + 8);
    EXPECT_EQ(loads, (std::vector<std::string>{"Splash", "Menu"})) << "untouched, a returning player's logo is short";
}

TEST_F(StartUpTest, TheLoadingScreenTurnsAStoredEmptyLanguageIntoEnglish) {
    Progress::levels().Lang = "";
    engine().scenes().LoadScene("Preloader");
    Frames(2);
    EXPECT_EQ(Progress::levels().Lang, "en");
    EXPECT_EQ(engine::Engine::Get().localization().currentLanguage(), "en");
}

}  // namespace
