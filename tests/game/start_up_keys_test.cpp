/*
 * Plays the start-up scenes with the keyboard alone and checks which control holds the focus, what
 * a key does to it and what ends up in Progress. Each test loads a scene and lets a frame or two
 * pass before it reads the focus or taps keys.
 */
#include "engine/engine_fixture.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/age_controller.h"
#include "game/start_up_scenes.h"
#include "game/start_up_services.h"
#include "progress/progress.h"

#include <string>
#include <vector>

namespace {

using engine::Key;

class StartUpKeysTest : public EngineTest {
protected:
    StartUpKeysTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        RegisterStartUpScenes();
    }
    ~StartUpKeysTest() override { StartUpServices::startAnalyticsSession = nullptr; }

    // Needs a current event system, so it is called after a scene is loaded; "none" stands in when
    // nothing is focused.
    std::string Focused() {
        engine::Selectable* s = engine::EventSystem::current()->focus().focused();
        return s ? s->gameObject().name() : "none";
    }

    // The splash with its consent step still to come: the logo waits for it.
    void LoadSplash() {
        engine().scenes().LoadScene("Splash");
        Frames(1);
    }
};

TEST_F(StartUpKeysTest, TheMenuStartsOnPlayAndReturnPressesIt) {
    engine().scenes().LoadScene("Menu");
    Frames(2);
    EXPECT_EQ(Focused(), "Play");
    // Kept from before the tap, because Find sees shown objects only and the press hides this one.
    engine::GameObject* play = engine::Find("Play");
    TapKey(Key::Return);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_NE(engine::Find("Loading"), nullptr) << "found only while shown";
}

TEST_F(StartUpKeysTest, TheConsentWindowAnswersFromTheKeys) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* answer;
    };
    const Case cases[] = {
        {"Return on the first button", {Key::Return}, "1"},
        {"over to No", {Key::Right, Key::Space}, "0"},
        {"Escape declines", {Key::Escape}, "0"},
    };
    for (const Case& c : cases) {
        LoadSplash();
        // Reached through the canvas, since the window is still hidden here.
        engine::GameObject* window = engine::Find("Canvas")->FindChild("GDPR_Window");
        // Reset in each round: the last two cases both expect "0", so a leftover answer could pass
        // for a new one.
        Progress::game().GDPRads = "";
        window->SetActive(true);
        Frames(1);
        EXPECT_EQ(Focused(), "GDPR_Yes") << c.name;
        for (Key k : c.keys) TapKey(k);
        EXPECT_EQ(Progress::game().GDPRads, c.answer) << c.name;
        EXPECT_FALSE(window->activeSelf()) << c.name;
    }
}

TEST_F(StartUpKeysTest, TheAgePickerStepsWithTheArrowsAndConfirmsWithReturn) {
    LoadSplash();
    auto* ages = engine::Find("AgeController")->GetComponent<AgeController>();
    ASSERT_NE(ages->obj, nullptr);
    ages->obj->SetActive(true);
    Frames(2);
    EXPECT_EQ(Focused(), "Viewport") << "OK shows only once an age is picked";
    TapKey(Key::Return);
    EXPECT_TRUE(ages->obj->activeSelf()) << "no age yet: nothing to confirm";
    // Three steps down and one up: a net two rows below the start, which is age 98.
    for (Key k : {Key::Down, Key::Down, Key::Down, Key::Up}) TapKey(k);
    EXPECT_EQ(AgeController::AgeOf(ages->selected()), 98);
    Frames(30);
    EXPECT_EQ(AgeController::AgeOf(ages->selected()), 98) << "the wheel holds where the keys left it";
    TapKey(Key::Return);
    EXPECT_FALSE(ages->obj->activeSelf());
    EXPECT_EQ(Progress::game().yourAge, 98);
}

}  // namespace
