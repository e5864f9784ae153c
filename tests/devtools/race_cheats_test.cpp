// The cheats that act on a running race: the car loses 100 health, the driver dies.
#include "devtools/debug_facade.h"
#include "devtools/dustrun_cheats.h"
#include "devtools/modal_window.h"
#include "game/flow/game.h"
#include "race/booster_race_fixture.h"

#include <string_view>

namespace {

class RaceCheatsTest : public BoosterRaceTest {
protected:
    void PressCheat(std::string_view name) {
        DustrunCheats::CreateCheats();
        ModalWindow& modal = DebugFacade::Init().modal();
        const ModalWindow::Window* window = modal.active();
        ASSERT_TRUE(window);
        std::size_t i = 0;
        while (i < window->buttons.size() && window->buttons[i].Name != name) ++i;
        ASSERT_LT(i, window->buttons.size()) << name;
        modal.Press(i);
        modal.Close();
        Frames(2);
    }
};

TEST_F(RaceCheatsTest, DieCarTakesAHundredHealthAndDieZorKillsTheDriver) {
    StartRace();
    PressGo();
    Frames(5);
    ASSERT_EQ(Game::raceCar(), Car());
    // Armoured enough to live through it.
    Car()->HealthModule().UpdateModuleValue(250);
    PressCheat("Die Car");
    EXPECT_FLOAT_EQ(Health(Car()), 150);
    EXPECT_FALSE(race->playerDead);
    PressCheat("Die Zor");
    EXPECT_TRUE(race->playerDead);
}

}  // namespace
