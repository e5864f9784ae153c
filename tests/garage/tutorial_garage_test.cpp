// The garage tour in the real garage scene.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "game/game_scenes.h"
#include "progress/fuel_fixture.h"
#include "progress/game_energy.h"

#include <gtest/gtest.h>

namespace {

class TutorialGarageTest : public FuelTest {
protected:
    TutorialGarageTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        StoreCounting(50);
        GameEnergy::Init();
        RegisterGameScenes();
    }

    void OpenGarage() {
        engine().scenes().LoadScene("Garage");
        // The garage shows its vehicle after a second; the tour waits for it.
        Frames(120);
    }

    static bool Shown(std::string_view name) {
        const engine::GameObject* object = engine::Find(name);
        return object && object->activeInHierarchy();
    }

    void Press(std::string_view button) {
        engine::GameObject* object = engine::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<engine::Button>()->Press();
        Frames(60);
    }
};

TEST_F(TutorialGarageTest, AFirstVisitGivesACandyForTheWheelThenTheCoinsWithTheUpgradesStep) {
    OpenGarage();
    // The wheel first, with its free candy: the coins wait for the upgrades step.
    EXPECT_TRUE(Shown("WindowFortune"));
    EXPECT_TRUE(Shown("TutorialCover"));
    EXPECT_EQ(engine::Find("Fortune")->parent()->name(), "TutorialHolder");
    EXPECT_EQ(Progress::game().candy, 1);
    EXPECT_TRUE(Progress::tutorial().isFortuneShown);
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_FALSE(Progress::tutorial().isGarageShown);

    // The lifted button opens the wheel and ends its step; the upgrades step comes with the gift.
    Press("Fortune");
    EXPECT_TRUE(Shown("FortuneCanvas"));
    EXPECT_EQ(Game::currentState(), gameState::Fortune);
    EXPECT_FALSE(Shown("WindowFortune"));
    EXPECT_NE(engine::Find("Fortune")->parent()->name(), "TutorialHolder");
    EXPECT_EQ(Progress::game().currency, 300);
    EXPECT_TRUE(Progress::tutorial().isGarageShown);

    // The free candy spins the wheel; once it has paid, the wheel closes onto the upgrades step.
    EXPECT_TRUE(Shown("Candies"));
    Press("Spin");
    EXPECT_EQ(Progress::game().candy, 1);
    for (int i = 0; i < 1200 && !engine::Find("FortuneClose")->GetComponent<engine::Button>()->interactable(); ++i)
        Frames(1);
    EXPECT_EQ(Progress::game().candy, 0);
    Press("FortuneClose");
    EXPECT_FALSE(Shown("FortuneCanvas"));
    EXPECT_EQ(Game::currentState(), gameState::Garage);
    // The garage's candy badge went with the last candy.
    EXPECT_FALSE(Shown("Candies"));
    EXPECT_TRUE(Shown("WindowUpgrades"));
    EXPECT_TRUE(Shown("TutorialCover"));
}

TEST_F(TutorialGarageTest, AfterTheWheelTheUpgradesStepThenTheClothesThenTheFuelAndGo) {
    Progress::tutorial().isFortuneShown = true;
    OpenGarage();
    EXPECT_TRUE(Shown("WindowUpgrades"));
    EXPECT_TRUE(Shown("TutorialCover"));
    EXPECT_EQ(Progress::game().currency, 300);
    EXPECT_TRUE(Progress::tutorial().isGarageShown);

    engine::GameObject* ok = engine::Find("WindowUpgrades")->FindChild("OK");
    ok->GetComponent<engine::Button>()->Press();
    Frames(90);
    EXPECT_FALSE(Shown("WindowUpgrades"));
    EXPECT_TRUE(Shown("WindowClosing"));

    engine::Find("WindowClosing")->FindChild("OK")->GetComponent<engine::Button>()->Press();
    Frames(60);
    EXPECT_TRUE(Shown("WindowFuel"));
    EXPECT_TRUE(Shown("TutorialCover"));
    EXPECT_EQ(engine::Find("GoButton")->parent()->name(), "TutorialHolder");
    const int days = Progress::statistics().days;
    Press("GoButton");
    // The cost falls from the counter for a second of real time, then the race loads.
    Frames(90);
    EXPECT_EQ(Progress::statistics().days, days + 1);
    EXPECT_EQ(GameEnergy::GetEnergy(), 45);
    EXPECT_EQ(Game::CurrentScene(), GameScene::Trip);
    // Each step once: the gift is not given again.
    EXPECT_EQ(Progress::game().currency, 300);
}

TEST_F(TutorialGarageTest, APlayerWhoSawTheTourSeesNothingAndGetsNoGift) {
    Progress::tutorial().isFortuneShown = true;
    Progress::tutorial().isGarageShown = true;
    OpenGarage();
    EXPECT_FALSE(Shown("WindowUpgrades"));
    EXPECT_FALSE(Shown("TutorialCover"));
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_EQ(Progress::game().candy, 0);
}

}  // namespace
