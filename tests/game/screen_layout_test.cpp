// Every screen of the game laid out on windows from 800x600 to 3840x2160, 4:3 to 21:9, in every
// language: no text drawn past its box or off the screen, no two HUD elements over each other.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_layout.h"
#include "game/game_scenes.h"
#include "garage/garage_logic.h"
#include "garage/windows/dialog_window_model.h"
#include "progress/fuel_fixture.h"
#include "progress/progress.h"
#include "race/gui_logic.h"
#include "ui/press_button.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

namespace {

struct WindowSize {
    int width, height;
};
// Sizes are walked inside one test, while screens and languages are its parameters: 27 screens in
// 3 languages make 81 tests, each laid out on 6 windows.
constexpr WindowSize kSizes[] = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}, {3840, 2160}};
constexpr const char* kLanguages[] = {"en", "uk", "ru"};

// A player past every first-time lesson, with coins to spend.
void Veteran() {
    auto& tutorial = Progress::tutorial();
    tutorial.isRaceShown = tutorial.isFortuneShown = tutorial.isGarageShown = tutorial.isLeaderboardShown = true;
    tutorial.isBoostersShown = tutorial.isReviveShown = true;
    Progress::statistics().days = 4;
    Progress::game().currency = 123456;
}

// ASSERT_NE leaves this function alone; the fatal failure is recorded, and the test sees it after
// Arrange through HasFatalFailure.
void ShowResult() {
    auto* gui = engine::FindObjectOfType<GUILogic>();
    ASSERT_NE(gui, nullptr);
    gui->SetGameResultWindow(12, 3456, 789, false, 0);
}

void OfferRevive() {
    auto* gui = engine::FindObjectOfType<GUILogic>();
    ASSERT_NE(gui, nullptr);
    gui->SetReviveMenu(true, 150);
}

// The type is a template argument, so that each dialog yields a plain function without parameters
// that fits Screen::then.
template <DialogWindowModel::DialogType type>
void ShowDialog() {
    auto* garage = engine::FindObjectOfType<GarageLogic>();
    ASSERT_NE(garage, nullptr);
    garage->ShowDialogWindow(type, {});
}

struct Screen {
    const char* name;
    // True applies Veteran before the scene loads; false leaves the progress fresh, so the daily
    // bonus and the lessons come up.
    bool veteran;
    const char* scene;
    // Pressed in this order, starting from the freshly loaded scene. An entry can be a path, such
    // as UpgradesArea/Row1/BuyBtn.
    std::vector<const char*> presses;
    // What stands on the screen once it is there.
    const char* shown;
    // After the presses, before waiting for what is shown.
    std::function<void()> then = {};
};

using Dialog = DialogWindowModel::DialogType;

// No screen builds on the one before: each line repeats the whole way from its scene. MenuSettings
// must first close the daily bonus with Day1ButOk, and the clothes tour must spin and buy an
// upgrade.
const Screen kScreens[] = {
    {"DailyBonus", false, "Menu", {}, "Day1ButOk"},
    {"Menu", false, "Menu", {"Day1ButOk"}, "Play"},
    {"MenuSettings", false, "Menu", {"Day1ButOk", "Settings"}, "SettingsContent"},
    {"MenuLanguages", false, "Menu", {"Day1ButOk", "Settings", "Language"}, "LanguagePanel"},
    {"MenuCredits", false, "Menu", {"Day1ButOk", "Settings", "Credits"}, "CreditsContent"},
    {"OpeningComics", false, "Comics", {}, "ComicsCanvas"},
    {"FinalComics", false, "FinalComics", {}, "FinalComicsCanvas"},
    {"GarageTourFortune", false, "Garage", {}, "WindowFortune"},
    {"GarageTourUpgrades", false, "Garage", {"Fortune", "Spin", "FortuneClose"}, "WindowUpgrades"},
    {"GarageTourClothes", false, "Garage", {"Fortune", "Spin", "FortuneClose", "UpgradesArea/Row1/BuyBtn", "WindowUpgrades/OK"},
     "WindowClosing"},
    {"Garage", true, "Garage", {}, "UpgradesArea"},
    {"GarageClothes", true, "Garage", {"Clothes"}, "ClothesArea"},
    {"GaragePremium", true, "Garage", {"Premium"}, "PremiumArea"},
    {"CoinsAndFuel", true, "Garage", {"FuelPlus"}, "GetCoinsAndFuelCanvas"},
    {"Fortune", true, "Garage", {"Fortune"}, "FortuneCanvas"},
    {"Achievements", true, "Garage", {"Achievements"}, "AchievementsPage"},
    {"Leaderboards", true, "Garage", {"Leaderboards"}, "LeaderboardsPage"},
    {"DialogConnection", true, "Garage", {}, "DialogCanvas", ShowDialog<Dialog::Connection>},
    {"DialogMessages", true, "Garage", {}, "DialogCanvas", ShowDialog<Dialog::Messages>},
    {"DialogNoFuel", true, "Garage", {}, "DialogCanvas", ShowDialog<Dialog::NoFuel>},
    {"DialogAskForFuel", true, "Garage", {}, "DialogCanvas", ShowDialog<Dialog::AskFoeFuel>},
    {"RaceLesson", false, "Trip", {}, "TutorialJump"},
    {"BoosterPanel", true, "Trip", {}, "BoosterPanel"},
    {"RaceHud", true, "Trip", {"GO"}, "Pause"},
    {"PausePanel", true, "Trip", {"GO", "Pause"}, "PausePanel"},
    {"ResultWindow", true, "Trip", {"GO"}, "ResultPanel", ShowResult},
    {"ReviveOffer", true, "Trip", {"GO"}, "_buyReviveBtn", OfferRevive},
};

// gtest prints the screen by its name.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class ScreenLayoutTest : public FuelTest, public ::testing::WithParamInterface<std::tuple<Screen, const char*>> {
protected:
    ScreenLayoutTest() { RegisterGameScenes(); }

    // The condition is tried before the first frame, so nothing advances when it already holds,
    // and once more after the last. At 60 frames a second the default of 1200 frames is 20 s.
    bool WaitFor(const std::function<bool()>& condition, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // As a player would: each button once it stood ready a moment, then time for panels to move.
    void Arrange(const Screen& screen, const char* lang) {
        // The language is set in the saved progress and in the engine before the scene loads, so
        // that texts made during the load already come in it.
        Progress::levels().Lang = lang;
        ASSERT_TRUE(engine().localization().SetLanguage(lang));
        engine().scenes().LoadScene(screen.scene);
        Frames(60);
        for (const char* name : screen.presses) {
            ASSERT_TRUE(WaitFor([name] { return PressableButton(name) != nullptr; })) << name << " never came";
            Frames(40);
            ASSERT_TRUE(PressNamedButton(name)) << name;
        }
        Frames(90);
        // Runs once the panels have had time to settle; what it opens gets its own 90 frames
        // below.
        if (screen.then) screen.then();
        ASSERT_TRUE(WaitFor([&screen] { return engine::Find(screen.shown) != nullptr; })) << screen.shown << " never shown";
        Frames(90);
    }
};

TEST_P(ScreenLayoutTest, HoldsOnEveryWindowInEveryLanguage) {
    const auto& [screen, lang] = GetParam();
    // Must come before Arrange, since the scene is loaded there and finds the progress as it is
    // then.
    if (screen.veteran) Veteran();
    Arrange(screen, lang);
    // A failed assertion in Arrange returns from Arrange alone. Without this line the wrong screen
    // would be measured and its faults reported under this one's name.
    if (HasFatalFailure()) return;
    {
        for (const WindowSize size : kSizes) {
            // The screen is arranged once, and the same scene is then laid out on each window in
            // turn without being loaded again.
            engine::OffscreenPlatform offscreen(engine(), size.width, size.height);
            engine().AddSystem(&offscreen);
            // Two frames: what lays itself out after a resize does so in the first.
            Frames(2);
            std::vector<engine::GameObject*> roots;
            engine::AllRoots(roots);
            std::vector<engine::Canvas*> canvases;
            for (engine::GameObject* root : roots) root->GetComponentsInChildren(canvases);
            int checked = 0;
            for (const engine::Canvas* canvas : canvases) {
                // Canvases that are hidden or not drawn as a screen overlay are left out of the
                // check.
                if (!canvas->isActiveAndEnabled() || canvas->renderMode != engine::CanvasRenderMode::ScreenSpaceOverlay)
                    continue;
                ++checked;
                // Faults are added without stopping the test, so one run lists them for all
                // windows and RemoveSystem is still reached.
                for (const std::string& fault : engine::CheckLayout(*canvas))
                    ADD_FAILURE() << screen.name << " " << lang << " " << size.width << "x" << size.height << ": "
                                  << canvas->gameObject().name() << "/" << fault;
            }
            // With no canvas to check, the loop would find no fault and the test would pass for
            // nothing.
            EXPECT_GT(checked, 0) << screen.name << " showed no screen";
            // To look at them: DUSTRUN_LAYOUT_SHOTS=folder keeps a picture of every layout there.
            if (const char* shots = std::getenv("DUSTRUN_LAYOUT_SHOTS"))
                offscreen.SavePng(std::filesystem::path(shots) / (std::string(screen.name) + "_" + lang + "_" +
                                                                 std::to_string(size.width) + "x" +
                                                                 std::to_string(size.height) + ".png"));
            // The engine was given a pointer to offscreen, which is destroyed at the end of this
            // pass, so it must be taken out first.
            engine().RemoveSystem(&offscreen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest, ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kLanguages)),
                         [](const auto& info) {
                             // Gives names such as PausePanel_uk; gtest accepts letters, digits
                             // and underscores here and requires each name to be unique.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
