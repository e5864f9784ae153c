// Where the HUD's ways home lead: the garage where it exists, else the main menu.
#include "gui_fixture.h"

#include "audio/audio.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"

#include <string>
#include <vector>

namespace {

enum class Registered { MenuOnly, Garage };

struct Way {
    const char* name;
    engine::Button* GUIView::*button;
    // The scene it opens with only the menu, with the garage.
    const char* leadsTo[2];
};

const Way kWays[] = {
    {"pause panel home", &GUIView::homeBtn, {"Menu", "Garage"}},
    {"result home", &GUIView::endhimeBtn, {"Menu", "Garage"}},
};

class GuiLeaveTest : public GuiTest, public ::testing::WithParamInterface<std::tuple<Way, Registered>> {};

TEST_P(GuiLeaveTest, EachWayHomeOpensTheGarageOrFallsBackOnTheMenu) {
    const auto& [way, registered] = GetParam();
    engine::SceneManager& scenes = engine().scenes();
    std::vector<std::string> names = {"Menu"};
    if (registered != Registered::MenuOnly) names.push_back("Garage");
    for (const std::string& name : names) scenes.RegisterScene(name, [](engine::Scene&) {});

    StartHud(1);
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
    EXPECT_EQ(Game::currentState(), expected == "Garage" ? gameState::Garage : gameState::Menu);
    EXPECT_FALSE(Audio::paused()) << "the pause does not follow the player home";
}

INSTANTIATE_TEST_SUITE_P(Ways, GuiLeaveTest,
                         ::testing::Combine(::testing::ValuesIn(kWays),
                                            ::testing::Values(Registered::MenuOnly, Registered::Garage)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name + "_" + std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

}  // namespace
