/*
 * Checks the lesson of a first race: while it runs the level repeats its stretch, and it lets go
 * once jump and fire have both been pressed. StartRace lays the level, creates the lesson and puts
 * up the HUD, in that order. The tests then press through the controls interface, run enough
 * frames for the hints to move, and look at the generator's loop flag and at whether the lesson's
 * GUI still exists. The shown flag in the progress decides whether there is a lesson at all, so a
 * test that changes it must do so before StartRace.
 */
#include "level/level_fixture.h"
#include "race/gui_fixture.h"
#include "engine/ui/button.h"
#include "race/i_gui_container.h"
#include "race/race_tutorial.h"
#include "race/tutorial_gui.h"
#include "race/tutorial_logic.h"

#include <gtest/gtest.h>

namespace {

// About 67 frames bring a hint all the way up or down.
constexpr int kHintFrames = 80;

// A first race: a campaign level opening with the lesson stretch, and the HUD over it.
class RaceTutorialTest : public GuiTest {
protected:
    void StartRace() {
        generator = engine::GameObject::Create("_levelGenerator")->AddComponent<LevelGenerator>();
        generator->allPatterns = {FlatPattern("A", {100}), FlatPattern("Race_tutorial", {100}),
                                  FlatPattern("B", {100})};
        generator->levelNode.patternNames = {"A", "Race_tutorial", "B"};
        Frames(1);
        generator->BuildLevel(GameScene::Trip);
        // The next name is dereferenced unchecked, so the level needs at least one pattern left
        // after BuildLevel; the three names above see to that.
        generator->AddPatternToLevel(*generator->NextPatternName());
        CreateRaceTutorial();
        StartHud(1);
        Frames(2);
        controls = view->container->interface_Controls.Get();
        ASSERT_NE(controls, nullptr);
    }

    // Validity is asked first because the hints may go away with the lesson, and a lost hint
    // counts as not shown. Asking the hierarchy also makes a hint under an inactive parent count
    // as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& hint) {
        return hint.IsValid() && hint->activeInHierarchy();
    }

    LevelGenerator* generator = nullptr;
    IGUIControllsMessenger* controls = nullptr;
};

TEST_F(RaceTutorialTest, LoopEndsOnlyOnceBothButtonsHaveBeenPressed) {
    StartRace();
    TutorialGUI* gui = TutorialGUI::instance();
    ASSERT_NE(gui, nullptr);
    // The flag is already set here, before any button is pressed: starting the lesson marks it as
    // shown, not finishing it.
    EXPECT_TRUE(Progress::tutorial().isRaceShown);
    EXPECT_TRUE(generator->patternIsLooped);
    Frames(kHintFrames);
    EXPECT_TRUE(Shown(gui->jump));
    EXPECT_TRUE(Shown(gui->shoot));

    // Fire first, and more than once: only the fire hint goes, the stretch keeps looping.
    controls->Fire();
    // Two presses of the same button must not pass for one of each, as they would if the lesson
    // merely counted presses.
    controls->Fire();
    Frames(kHintFrames);
    EXPECT_TRUE(Shown(gui->jump));
    EXPECT_FALSE(Shown(gui->shoot));
    EXPECT_TRUE(generator->patternIsLooped);
    EXPECT_EQ(jumps, 0);
    // Both presses also got through to the game; the lesson watches the controls without
    // swallowing them.
    EXPECT_EQ(fires, 2);

    controls->Jump();
    Frames(kHintFrames);
    EXPECT_FALSE(generator->patternIsLooped);
    // The lesson's GUI is gone by now, so the pointer taken at the start must no longer be used;
    // the test asks for the instance again.
    EXPECT_EQ(TutorialGUI::instance(), nullptr);
    EXPECT_EQ(generator->NextPatternName(), "B");
}

TEST_F(RaceTutorialTest, TheLessonIsDrawnOverTheControlsAndUnderThePanelsAndWindows) {
    StartRace();
    const engine::GameObject* lesson = &TutorialGUI::instance()->gameObject();
    const engine::GameObject* canvas = lesson->parent();
    ASSERT_EQ(canvas, &view->gameObject());
    // Siblings are drawn in index order, so a higher index lies on top.
    EXPECT_GT(lesson->siblingIndex(), canvas->FindChild("Interface")->siblingIndex()) << "the hints point at the controls";
    struct Above {
        const char* name;
        const engine::GameObject* object;
    };
    for (const Above& a : {Above{"the GO button", &view->goBtn->gameObject()}, Above{"the pause panel", view->pausePanel},
                           Above{"the result window", view->resultPanel}}) {
        ASSERT_NE(a.object, nullptr) << a.name;
        ASSERT_EQ(a.object->parent(), canvas) << a.name;
        EXPECT_LT(lesson->siblingIndex(), a.object->siblingIndex()) << a.name << " covers the lesson";
    }
}

TEST_F(RaceTutorialTest, HintDismissedWhileRisingStillEndsTheLesson) {
    StartRace();
    EXPECT_TRUE(generator->patternIsLooped);
    // Only the few frames of StartRace have passed, far fewer than the 67 or so a hint needs to
    // rise, so both presses meet hints still on their way up.
    controls->Jump();
    controls->Fire();
    Frames(kHintFrames);
    EXPECT_FALSE(generator->patternIsLooped);
    EXPECT_EQ(TutorialGUI::instance(), nullptr);
}

TEST_F(RaceTutorialTest, ShownLessonIsNotSetUpAgainUntilTheProgressIsReset) {
    Progress::tutorial().isRaceShown = true;
    StartRace();
    EXPECT_EQ(TutorialLogic::instance(), nullptr);
    EXPECT_EQ(TutorialGUI::instance(), nullptr);
    EXPECT_EQ(generator->levelPatterns.back().name, "B");
    EXPECT_FALSE(TutorialLogic::OnMenuPlayClick());

    Progress::tutorial().isRaceShown = false;
    // The flag is cleared before the reset, and the logic must be back at once, without a frame in
    // between.
    TutorialLogic::Reset();
    EXPECT_NE(TutorialLogic::instance(), nullptr);
}

}  // namespace
