#include "gui_fixture.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "level/level_generator.h"

#include <string>

namespace {

using GuiProgressTest = GuiTest;

TEST_F(GuiProgressTest, TheLevelProgressFollowsTheDriverUpToTheFinish) {
    StartHud(1, 2000);
    struct Case {
        float x, progress;
    };
    const Case cases[] = {{0, 0}, {500, 0.25f}, {1000, 0.5f}, {2600, 1}, {-50, 0}};
    for (const Case& c : cases) {
        DriverAt(c.x);
        Frames(1);
        EXPECT_FLOAT_EQ(view->playerSlider->value(), c.progress) << c.x;
    }
    gui->IsPlayerDie = true;
    DriverAt(500);
    Frames(1);
    EXPECT_FLOAT_EQ(view->playerSlider->value(), 0) << "the race is over: the progress stays";
}

TEST_F(GuiProgressTest, ALoopedStretchFreezesTheProgressAndIsLeftOutAfterwards) {
    StartHud(1, 1000);
    DriverAt(200);
    Frames(1);
    LevelGenerator::OnDistancePaused.Raise();
    DriverAt(600);
    Frames(1);
    EXPECT_FLOAT_EQ(view->playerSlider->value(), 0.2f);
    // Without a level every position is its own distance: nothing is skipped.
    LevelGenerator::OnDistanceResumed.Raise();
    Frames(1);
    EXPECT_FLOAT_EQ(gui->delDistance, 0);
    EXPECT_FLOAT_EQ(view->playerSlider->value(), 0.6f);
}

TEST_F(GuiProgressTest, TheBestDistanceMarkerSitsAtItsShareOfTheBar) {
    Progress::statistics().distanceMaxReached = 750;
    StartHud(1, 1000);
    ASSERT_TRUE(view->bestPositionTransform->activeSelf());
    const float width = engine::RectOf(view->playerSlider->gameObject()).rect().width;
    EXPECT_FLOAT_EQ(engine::RectOf(*view->bestPositionTransform).anchoredPosition().x, 0.75f * width);
}

TEST_F(GuiProgressTest, EndlessShowsTheScoreAndTheBestOrTheScoreWhenItIsAhead) {
    struct Case {
        int best;
        float x;
        const char* current;
        const char* shownBest;
    };
    const Case cases[] = {
        {0, 250, "250", "250"},
        {900, 250, "250", "900"},
        {900, 1200, "1200", "1200"},
    };
    StartHud(1);
    gui->isEndlees = true;
    for (const Case& c : cases) {
        Progress::statistics().distanceMaxReached = c.best;
        DriverAt(c.x);
        Frames(1);
        EXPECT_FALSE(view->gameProgressPanel->activeSelf());
        EXPECT_TRUE(view->endlessProgressPanel->activeSelf());
        EXPECT_EQ(TextOf(view->currentScoreText), c.current) << c.best << " " << c.x;
        EXPECT_EQ(TextOf(view->bestScoreText), c.shownBest) << c.best << " " << c.x;
    }
}

}  // namespace
