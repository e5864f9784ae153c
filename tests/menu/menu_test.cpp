/*
 * Plays through the menu by pressing its buttons by name and checks what follows: the scene asked
 * for, fuel spent, progress kept or reset, panels and notices shown. Most state is set before the
 * menu is opened, because opening it is what sets off the daily bonus and the damage notice. The
 * scene the game has chosen can be checked right after a press, while the load itself takes
 * further frames and has to be waited for.
 */
#include "menu_fixture.h"

#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "game/flow/debug_console_request.h"
#include "game/flow/quit_game.h"
#include "menu/menu_model.h"
#include "race/tutorial_logic.h"
#include "ui/pop_up_window.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// The lesson race is pending in every row, so the first two differ only in comicSeen: unseen leads
// to the race, seen to the garage. With the comic registered, the unseen case goes there instead.
TEST_F(MenuTest, PlayLeadsToTheComicTheFirstTimeAndToTheGarageAfter) {
    struct Case {
        const char* name;
        bool comicSeen;
        bool comicBuilt;
        GameScene next;
    };
    // A scene stays registered: the builds without the comic come first.
    const Case cases[] = {
        // Without the comic scene, what its Play does: the lesson race while it is pending.
        {"first time, no comic in the build", false, false, GameScene::Trip},
        {"comic seen, no comic in the build", true, false, GameScene::Garage},
        {"first time", false, true, GameScene::Comics},
        {"comic seen", true, true, GameScene::Garage},
    };
    for (const Case& c : cases) {
        if (c.comicBuilt && !engine().scenes().HasScene("Comics")) RegisterEmpty("Comics");
        Progress::game().isComicsShowed = c.comicSeen;
        Progress::tutorial().isRaceShown = false;
        OpenMenu();
        Press("Play");
        EXPECT_EQ(Game::CurrentScene(), c.next) << c.name;
        EXPECT_FALSE(engine::Find("Play")) << c.name << ": the button gives way to the loading caption";
        EXPECT_TRUE(Reached(c.next)) << c.name;
    }
}

// A run costs 10 fuel: a store of 10 is emptied to 0, while 9 is one short and must stay
// untouched.
TEST_F(MenuTest, EndlessTakesItsFuelOrSaysThereIsTooLittle) {
    StoreCounting(10);
    OpenMenu();
    Press("PlayEndless");
    EXPECT_EQ(Game::CurrentScene(), GameScene::TripEndless);
    EXPECT_EQ(GameEnergy::GetEnergy(), 0);
    // The game's current scene tells the endless run from the campaign, but the scene loaded for
    // it is the same Trip.
    ASSERT_TRUE(Reached(GameScene::Trip)) << "the endless run is the race scene";

    StoreCounting(9);
    GameEnergy::Reset();
    OpenMenu();
    Press("PlayEndless");
    EXPECT_FALSE(engine().scenes().HasPendingLoads()) << "no run without its fuel";
    ASSERT_NE(PopUpWindow::instance(), nullptr);
    EXPECT_EQ(PopUpWindow::instance()->shownText(), "Not enough fuel!");
    EXPECT_EQ(GameEnergy::GetEnergy(), 9);
    // At 60 frames a second 170 frames are about 2.8 s and the 30 allowed below end near 3.3 s, so
    // the two checks close in on the 3 s from both sides.
    Frames(170);
    EXPECT_EQ(PopUpWindow::instance()->shownText(), "Not enough fuel!") << "shown for 3 s";
    EXPECT_TRUE(WaitFor([] { return PopUpWindow::instance()->shownText().empty(); }, 30));
}

TEST_F(MenuTest, ADamagedProgressFileOrRecordIsToldOnceOnTheMenu) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dustrun-menu-notice-" + std::to_string(::getpid()));
    struct Case {
        const char* what;
        void (*damage)(const std::filesystem::path& dir);
    };
    // The damage functions are plain function pointers, so these lambdas can capture nothing and
    // get the folder as an argument.
    const Case cases[] = {
        {"a file that is no database",
         [](const std::filesystem::path& dir) {
             std::ofstream(dir / engine::PreferenceStore::kFileName) << std::string(5000, '#');
         }},
        // A sound database whose record text was hit: the record takes its default.
        {"a record that does not read",
         [](const std::filesystem::path& dir) {
             ASSERT_TRUE(engine::OpenPreferences(dir));
             // The text breaks off inside a closing tag, so the store opens normally and only this
             // record fails to parse. Closing the store afterwards lets the test open it afresh,
             // as a launch would.
             engine::Preferences().SetString("Progress+Statistics+p_statistics", "<Statistics><bossesKilled>2</bosse");
             engine::ClosePreferences();
         }},
    };
    for (const Case& c : cases) {
        // Away from the menu, so that it is built again.
        engine().scenes().LoadScene("Garage");
        // OpenMenu stops waiting as soon as it finds a live menu view, so the old one must be gone
        // first or it would be taken for the new one.
        ASSERT_TRUE(WaitFor([this] { return !view(); })) << c.what;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.damage(dir);
        ASSERT_TRUE(engine::OpenPreferences(dir)) << c.what;
        // Read again from the damaged folder, as at a launch.
        DropProgress();
        // Called only for its effect: progress is read from the damaged folder before the menu
        // opens, so the notice is already due when the menu comes up.
        Progress::GetInstance();
        OpenMenu();
        ASSERT_NE(PopUpWindow::instance(), nullptr) << c.what;
        EXPECT_EQ(PopUpWindow::instance()->shownText(), "The progress file was damaged. What could be read is recovered.")
            << c.what;
        // The first notice has to run out here; otherwise its text would still be showing after
        // the second opening and pass for a repeat.
        ASSERT_TRUE(WaitFor([] { return !PopUpWindow::instance() || PopUpWindow::instance()->shownText().empty(); }))
            << c.what;
        OpenMenu();
        // Gives a repeated notice two frames to appear before its absence is checked.
        Frames(2);
        EXPECT_TRUE(!PopUpWindow::instance() || PopUpWindow::instance()->shownText().empty()) << c.what << ": told once";
        engine::ClosePreferences();
    }
    std::filesystem::remove_all(dir);
}

TEST_F(MenuTest, TheDailyBonusOpensOnceAWholeDayHasPassed) {
    RegisterEmpty("daily");
    struct Case {
        std::chrono::seconds sinceTake;
        bool opens;
    };
    // A day is 86,400 s: one second less keeps the bonus shut, exactly that opens it. The negative
    // value puts the take a day in the future, as after a clock set back, and must not open it.
    for (const Case c : {Case{std::chrono::seconds{86'399}, false}, Case{std::chrono::seconds{86'400}, true},
                         Case{std::chrono::seconds{-86'400}, false}}) {
        Progress::levels().TakeDate = engine::Engine::Get().clock().Now() - c.sinceTake;
        OpenMenu();
        Frames(2);
        // OpenMenu clears the list of loads, so each case sees only the scenes loaded since its
        // own opening.
        EXPECT_EQ(Loaded("daily"), c.opens) << c.sinceTake.count() << " s since the take";
    }
}

// The values set here differ from the defaults, so the reset shows in each of them. The fullscreen
// entry is written straight to the preferences, outside the progress records, and has to survive.
TEST_F(MenuTest, ResetAsksTwiceAndKeepsOnlyTheLanguage) {
    Progress::levels().Lang = "ru";
    Progress::game().currency = 5000;
    Progress::game().isComicsShowed = true;
    Progress::settings().isMusic = false;
    Progress::Save();
    engine::Preferences().SetInt(engine::kFullscreenPreferenceKey, 1);
    OpenMenu();
    EXPECT_EQ(engine().localization().currentLanguage(), "ru");
    Press("Settings");
    Press("Reset");
    Press("ResetYes");
    EXPECT_EQ(Progress::game().currency, 5000) << "one yes is not enough";
    // OpenMenu loads the scene directly, without the game flow, so the flow does not name Menu
    // yet. That makes the later check proof that the reset itself asked for the menu.
    EXPECT_NE(Game::CurrentScene(), GameScene::Menu);
    Press("ResetYes");
    EXPECT_EQ(Progress::game().currency, Progress::Game{}.currency);
    EXPECT_FALSE(Progress::game().isComicsShowed);
    EXPECT_TRUE(Progress::settings().isMusic);
    EXPECT_EQ(Progress::levels().Lang, "ru");
    EXPECT_EQ(engine().localization().currentLanguage(), "ru");
    EXPECT_EQ(engine::Preferences().GetInt(engine::kFullscreenPreferenceKey), 1) << "the window's own entry stays";
    EXPECT_EQ(Game::CurrentScene(), GameScene::Menu) << "the menu loads again";
    ASSERT_TRUE(Reached(GameScene::Menu));

    // A "no" at either question keeps everything.
    Progress::game().currency = 700;
    OpenMenu();
    Press("Settings");
    Press("Reset");
    Press("ResetYes");
    Press("ResetNo");
    EXPECT_EQ(Progress::game().currency, 700);
    // The Reset button can be pressed again only once the question has given way to the settings
    // panel.
    EXPECT_TRUE(PressableButton("Reset"));
}

// Each tap closes one layer: first the credits with the settings still open, then the settings
// without a quit question, and only the third tap raises that question.
TEST_F(MenuTest, EscapeWalksBackOutOfThePanelsBeforeItAsksToQuit) {
    OpenMenu();
    const auto* quit = engine::Find("_quitChecker")->GetComponent<QuitGame>();
    Press("Settings");
    Press("Credits");
    TapKey(engine::Key::Escape);
    EXPECT_FALSE(view()->creditsOpen());
    EXPECT_TRUE(Initializator()->model()->isSettingsOpened());
    TapKey(engine::Key::Escape);
    EXPECT_FALSE(Initializator()->model()->isSettingsOpened());
    EXPECT_FALSE(quit->isEscape());
    TapKey(engine::Key::Escape);
    EXPECT_TRUE(quit->isEscape()) << "on the menu itself Escape asks to quit";
}

TEST_F(MenuTest, ATouchStopsTheCreditsUntilTheyOpenAgain) {
    OpenMenu();
    MenuView* menu = view();
    Press("Settings");
    Press("Credits");
    // Press lets one frame pass, so the credits may already have moved a little; hence the
    // tolerance.
    EXPECT_NEAR(menu->creditsHeight(), MenuView::kCreditsStart, 0.01f) << "a frame after the opening";
    Frames(60);
    EXPECT_GT(menu->creditsHeight(), MenuView::kCreditsStart);
    menu->OnCreditsTouched();
    const float stopped = menu->creditsHeight();
    // The same 60 frames in which the credits were seen to move above, so standing still now is
    // not just a wait cut too short.
    Frames(60);
    EXPECT_FLOAT_EQ(menu->creditsHeight(), stopped);
    Press("Close");
    Press("Credits");
    EXPECT_NEAR(menu->creditsHeight(), MenuView::kCreditsStart, 0.01f) << "opened again: from the start";
    Frames(60);
    EXPECT_GT(menu->creditsHeight(), MenuView::kCreditsStart);
}

TEST_F(MenuTest, TheHiddenButtonAsksForTheConsoleOnceItsTapsPassTheThreshold) {
    int requests = 0;
    // Declared after the counter its callback refers to, so it is destroyed before the counter.
    engine::Subscription listening = DebugConsoleRequest::OnRequested.Subscribe([&requests] { ++requests; });
    OpenMenu();
    MenuView* menu = view();
    Press("Settings");
    for (int i = 0; i < 3; ++i) menu->OnCheatTap();
    EXPECT_EQ(menu->cheatCounter(), 0) << "taps count only while the credits are shown";
    Press("Credits");
    // Exactly kCheatTaps taps are not enough; the next one sends the request and closes both
    // panels. The three taps made before the credits opened must not count towards it, or the
    // request would come early.
    for (int i = 0; i < MenuView::kCheatTaps; ++i) menu->OnCheatTap();
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(menu->creditsOpen());
    menu->OnCheatTap();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(menu->creditsOpen());
    EXPECT_FALSE(Initializator()->model()->isSettingsOpened()) << "credits, then settings closed";
}

}  // namespace
