// The developers' scene list and the custom trip: its switches reach the next race's assembly.
#include "devtools/test_level_scenes.h"
#include "game/flow/entrance_settings.h"
#include "menu/menu_fixture.h"

namespace {

class TestLevelScenesTest : public MenuTest {
protected:
    TestLevelScenesTest() { test_levels::Register(); }
    ~TestLevelScenesTest() override {
        EntranceSettings::ResetSwitches();
        EntranceSettings::useCar = EntranceSettings::useGUI = true;
    }

    void Open(std::string_view scene) {
        engine().scenes().LoadScene(scene);
        ASSERT_TRUE(WaitFor([&] { return Loaded(std::string(scene)); }));
    }
};

TEST_F(TestLevelScenesTest, TheCustomTripHandsItsSwitchesToTheNextRace) {
    Open(test_levels::kCustomTripScene);
    Press("useCar");
    Press("usePrefabs");
    Press("useShadows");
    Press("useShadows");
    Press("Trip");
    EXPECT_TRUE(Reached(GameScene::Trip));
    EXPECT_TRUE(EntranceSettings::useSettings);
    EXPECT_FALSE(EntranceSettings::useCar);
    EXPECT_FALSE(EntranceSettings::useExtraObjects) << "usePrefabs is the extra objects' stage";
    EXPECT_TRUE(EntranceSettings::useShadows) << "pressed twice: on again";
    EXPECT_TRUE(EntranceSettings::useGround);
    EXPECT_EQ(EntranceSettings::GetLevelType(), GameScene::Trip);
}

TEST_F(TestLevelScenesTest, TheListLeadsToTheCustomTripAndBackToTheMenu) {
    Open(test_levels::kSelectScene);
    Press("CustomTrip");
    EXPECT_TRUE(WaitFor([&] { return Loaded(std::string(test_levels::kCustomTripScene)); }));
    Open(test_levels::kSelectScene);
    Press("Back");
    EXPECT_TRUE(Reached(GameScene::Menu));
}

}  // namespace
