// The boosters lesson: one gift of each booster in the first race with the panel, and GO held
// back until the repair and the berserker are on the car.
#include "booster_race_fixture.h"

#include "game/flow/game.h"

#include <string>

namespace {

class TutorialBoostersTest : public BoosterRaceTest {
protected:
    void SetUpLesson(bool raceShown, bool boostersShown) {
        Progress::tutorial().isRaceShown = raceShown;
        Progress::tutorial().isBoostersShown = boostersShown;
        Progress::game().currency = 5000;
    }
    bool GoShown() const { return view->goBtn->gameObject().activeInHierarchy(); }
    static bool Shown(const char* name) {
        engine::GameObject* object = engine::Find(name);
        return object && object->activeInHierarchy();
    }
};

TEST_F(TutorialBoostersTest, GivesOneOfEachAndHoldsGoUntilBothAreUsed) {
    SetUpLesson(true, false);
    StartRace(2);
    EXPECT_EQ(panel->haveRestore, 1) << "the gift is in the stock the panel reads";
    EXPECT_EQ(panel->haveBerserker, 1);
    EXPECT_EQ(Progress::game().boostRevive, 1);
    Frames(1);
    EXPECT_FALSE(GoShown());
    EXPECT_TRUE(Progress::tutorial().isBoostersShown) << "set as soon as the window opens";
    EXPECT_TRUE(Shown("window"));

    panel->restore.buyBtn->Press();
    Frames(2);
    EXPECT_FALSE(GoShown()) << "the berserker is still in stock";
    panel->berserker.buyBtn->Press();
    Frames(2);
    EXPECT_TRUE(GoShown());
    EXPECT_FALSE(Shown("window"));
    EXPECT_EQ(Progress::game().currency, 5000) << "the gifts cost nothing";
    PressGo();
    EXPECT_EQ(Game::currentState(), gameState::Race);
}

TEST_F(TutorialBoostersTest, MoreStockThanAPanelTakesStillLetsGoOnceBothAreFull) {
    SetUpLesson(true, false);
    Progress::game().boostRepair = 4;
    StartRace(2);
    for (int press = 0; press < 3; ++press) panel->restore.buyBtn->Press();
    panel->berserker.buyBtn->Press();
    Frames(2);
    EXPECT_EQ(Progress::game().boostRepair, 2);
    EXPECT_TRUE(GoShown());
}

struct LessonCase {
    const char* name;
    int days;
    bool raceShown;
    bool boostersShown;
};

class TutorialBoostersSkipTest : public TutorialBoostersTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(TutorialBoostersSkipTest, RunsOnlyOnceFromTheSecondRaceAfterTheFirstLesson) {
    const LessonCase& c = GetParam();
    SetUpLesson(c.raceShown, c.boostersShown);
    Progress::game().boostRepair = 0;
    Progress::game().boostBerserk = 0;
    StartRace(c.days);
    Frames(1);
    EXPECT_EQ(Progress::game().boostRepair, 0) << "no gift";
    EXPECT_EQ(Progress::game().boostRevive, 0);
    EXPECT_FALSE(Shown("window"));
    if (c.days > 1) {
        EXPECT_TRUE(GoShown()) << "GO is not held back";
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialBoostersSkipTest,
                         ::testing::Values(LessonCase{"AlreadyShown", 3, true, true},
                                           LessonCase{"FirstLessonNotDone", 2, false, false},
                                           LessonCase{"FirstRace", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
