// The windows the paused HUD opens on top of the race: the coins-and-fuel window from the fuel
// button, the no-fuel dialog from a restart without fuel. The race stays, paused, under them.
#include "gui_fixture.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "garage/windows/dialog_window_view.h"
#include "garage/windows/garage_window_scenes.h"
#include "garage/windows/get_coins_and_fuel_view.h"
#include "progress/fuel_clock_text.h"
#include "progress/game_energy.h"

#include <string>
#include <vector>

namespace {

class GuiWindowsTest : public GuiTest {
protected:
    GuiWindowsTest() {
        RegisterGarageWindowScenes();
        loaded_ = engine().scenes().sceneLoaded.Subscribe(
            [this](engine::Scene& scene, engine::LoadSceneMode) { loads.push_back(scene.name()); });
    }

    void StartPausedRace(int fuel) {
        StartHud(1);
        Progress::gameEnergy().isInfinite = false;
        Progress::gameEnergy().energy = fuel;
        // A running refill clock keeps the stored barrel as it is.
        Progress::gameEnergy().lastAddedDate = fuel_clock_text::Format(engine().clock().Now());
        GameEnergy::Reset();
        view->pauseBtnOff->Press();
        ASSERT_EQ(Game::currentState(), gameState::PausedRace);
        loads.clear();
    }

    template <typename View>
    static View* Window(const char* name) {
        engine::GameObject* object = engine::Find(name);
        return object ? object->GetComponent<View>() : nullptr;
    }

    std::vector<std::string> loads;

private:
    engine::Subscription loaded_;
};

TEST_F(GuiWindowsTest, BuyingFuelFromThePauseKeepsTheRacePaused) {
    StartPausedRace(20);
    const int price = GameEnergy::Prices()[2], amount = GameEnergy::Values()[2];
    Progress::game().currency = price;
    view->fuelBtn->Press();
    Frames(2);
    auto* window = Window<GetCoinsAndFuelView>(GetCoinsAndFuelView::kObjectName);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace) << "the race stays paused under the window";

    window->_fuelBtns[2]->Press();
    EXPECT_EQ(GameEnergy::GetEnergy(), 20 + amount);
    // The pause key does not start the race under the window.
    engine().input().SetKey(engine::Key::P, true);
    engine().input().SetKey(engine::Key::P, false);
    Frames(1);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace);
    window->_closeBtn->Press();
    Frames(2);
    EXPECT_EQ(loads, std::vector<std::string>{"GetCoinsAndFuel"}) << "no screen change: the race goes on";
    EXPECT_EQ(gui->view.Get(), view);
    EXPECT_EQ(Game::currentState(), gameState::PausedRace);
    EXPECT_EQ(engine().time().timeScale, 0);
    EXPECT_TRUE(view->pausePanel->activeSelf());
    EXPECT_EQ(TextOf(view->pauseFuelText), std::to_string(20 + amount));

    view->resumeBtn->Press();
    EXPECT_EQ(Game::currentState(), gameState::Race);
    EXPECT_EQ(engine().time().timeScale, 1);
}

TEST_F(GuiWindowsTest, ARestartWithoutFuelOpensTheNoFuelDialogLoadedOnce) {
    StartPausedRace(0);
    view->restartBtn->Press();
    Frames(2);
    auto* dialog = Window<DialogWindowView>(DialogWindowView::kObjectName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->_panelNoFuel->activeSelf());
    dialog->_pNoFuelBtnClose->Press();
    view->restartBtn->Press();
    Frames(2);
    EXPECT_TRUE(dialog->_panelNoFuel->activeSelf());
    EXPECT_EQ(loads, std::vector<std::string>{"DialogCanvas"});
    EXPECT_EQ(Progress::statistics().days, 1) << "no race was started";
    EXPECT_EQ(Game::currentState(), gameState::PausedRace);
}

}  // namespace
