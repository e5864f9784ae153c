// Where the HUD's ways out lead: home, the fuel button and a restart without fuel open the
// garage, the coins-and-fuel window and the no-fuel dialog where those scenes exist, and fall
// back on the next one that does, down to the main menu.
#include "gui_fixture.h"

#include "audio/audio.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "progress/game_energy.h"

#include <string>
#include <vector>

namespace {

enum class Registered { MenuOnly, Garage, GarageAndWindows };

struct Way {
    const char* name;
    engine::Button* GUIView::*button;
    bool noFuel;
    // The scene it opens with only the menu, with the garage, with the garage and the windows.
    const char* leadsTo[3];
};

const Way kWays[] = {
    {"pause panel home", &GUIView::homeBtn, false, {"Menu", "Garage", "Garage"}},
    {"result home", &GUIView::endhimeBtn, false, {"Menu", "Garage", "Garage"}},
    {"fuel", &GUIView::fuelBtn, false, {"Menu", "Garage", "GetCoinsAndFuel"}},
    {"restart without fuel", &GUIView::restartBtn, true, {"Menu", "Garage", "DialogCanvas"}},
};

class GuiLeaveTest : public GuiTest, public ::testing::WithParamInterface<std::tuple<Way, Registered>> {};

TEST_P(GuiLeaveTest, EachWayOutOpensItsSceneOrFallsBackHome) {
    const auto& [way, registered] = GetParam();
    engine::SceneManager& scenes = engine().scenes();
    std::vector<std::string> names = {"Menu"};
    if (registered != Registered::MenuOnly) names.push_back("Garage");
    if (registered == Registered::GarageAndWindows) names.insert(names.end(), {"GetCoinsAndFuel", "DialogCanvas"});
    for (const std::string& name : names) scenes.RegisterScene(name, [](engine::Scene&) {});

    StartHud(1);
    if (way.noFuel) {
        Progress::gameEnergy().isInfinite = false;
        Progress::gameEnergy().energy = 0;
        GameEnergy::Reset();
        ASSERT_FALSE(GameEnergy::isEnoughForRace());
    }
    std::vector<std::string> opened;
    engine::Subscription loaded = scenes.sceneLoaded.Subscribe([&](engine::Scene& scene, engine::LoadSceneMode) {
        opened.push_back(scene.name());
    });
    view->pauseBtnOff->Press();
    view->resultPanel->SetActive(true);
    (view->*way.button)->Press();
    Frames(2);
    loaded.End();

    const std::string expected = way.leadsTo[static_cast<int>(registered)];
    EXPECT_EQ(opened, std::vector<std::string>{expected});
    if (expected == "Garage" || expected == "Menu") {
        EXPECT_EQ(Game::currentState(), expected == "Garage" ? gameState::Garage : gameState::Menu);
        EXPECT_FALSE(Audio::paused()) << "the pause does not follow the player home";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, GuiLeaveTest,
                         ::testing::Combine(::testing::ValuesIn(kWays),
                                            ::testing::Values(Registered::MenuOnly, Registered::Garage,
                                                              Registered::GarageAndWindows)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name + "_" + std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

}  // namespace
