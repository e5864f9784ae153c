// The debug panel's logic, headless: its gesture, its buttons, the log it collects and the
// console's filter and file, and its modal windows.
#include "devtools/debug_console.h"
#include "devtools/debug_facade.h"
#include "devtools/modal_window.h"
#include "engine/engine_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using engine::TouchPhase;

class DebugPanelTest : public EngineTest {
protected:
    DebugPanelTest() { engine().application().screenHeight = 1000; }
};

// Three fingers that touched down at height 800 and are now at `to`.
std::vector<engine::Touch> Fingers(int count, float to, TouchPhase phase = TouchPhase::Moved) {
    std::vector<engine::Touch> touches;
    for (int i = 0; i < count; ++i) touches.push_back({i, {100.0f * static_cast<float>(i), to}, phase});
    return touches;
}

TEST(SwipeHandlerTest, AllFingersMovingThirtyPercentShowOrHide) {
    struct Case {
        const char* name;
        int fingers;
        float startY;
        float toY;
        int shows;
        int hides;
    };
    const Case cases[] = {
        {"three fingers 30 % down", 3, 800, 500, 1, 0},
        {"three fingers 29 % down", 3, 800, 510, 0, 0},
        {"three fingers 30 % up", 3, 200, 500, 0, 1},
        {"two fingers are too few", 2, 800, 100, 0, 0},
        {"four fingers are not exactly three", 4, 800, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SwipeHandler swipe;
        swipe.minTouchCount = 3;
        int shows = 0, hides = 0;
        swipe.onShow.Add([&shows] { ++shows; });
        swipe.onHide.Add([&hides] { ++hides; });
        swipe.Step(Fingers(c.fingers, c.startY, TouchPhase::Began), 1000);
        swipe.Step(Fingers(c.fingers, c.toY), 1000);
        EXPECT_EQ(shows, c.shows) << c.name;
        EXPECT_EQ(hides, c.hides) << c.name;
    }
}

TEST(SwipeHandlerTest, LiftedFingersAreForgotten) {
    SwipeHandler swipe;
    swipe.Step(Fingers(3, 800, TouchPhase::Began), 1000);
    swipe.Step(Fingers(3, 800, TouchPhase::Ended), 1000);
    EXPECT_TRUE(swipe.allTouches.empty());
    int shows = 0;
    swipe.onShow.Add([&shows] { ++shows; });
    // They touch down again low on the screen: nothing has moved since.
    swipe.Step(Fingers(3, 300, TouchPhase::Began), 1000);
    swipe.Step(Fingers(3, 300), 1000);
    EXPECT_EQ(shows, 0);
}

TEST(CollectedLogTest, KeepsItsBound) {
    struct Case {
        const char* name;
        std::size_t messageLength;
        int lines;
    };
    const Case cases[] = {
        {"many short lines", 40, 2000},
        {"lines that just fill it", CollectedLog::kMaxCharacters / 4, 20},
        {"lines longer than the bound", CollectedLog::kMaxCharacters * 3, 3},
    };
    for (const Case& c : cases) {
        CollectedLog log;
        const std::string message(c.messageLength, 'x');
        for (int i = 0; i < c.lines; ++i) {
            log.Add(i % 2 ? LogType::Warning : LogType::Log, message);
            ASSERT_LE(log.text().size(), CollectedLog::kMaxCharacters) << c.name << ", line " << i;
            ASSERT_EQ(log.counletter(), log.text().size()) << c.name;
            ASSERT_FALSE(log.lines().empty()) << c.name << ": the newest line is always kept";
        }
    }
}

TEST(CollectedLogTest, ClearsWhenALineWouldPassTheBoundAndWritesKindAndMessage) {
    CollectedLog log;
    log.Add(LogType::Error, "boom");
    EXPECT_EQ(log.text(), "\nError: boom");
    // Exactly the bound with its "\nLog: ", which "\nError: boom" would pass.
    const std::string big(CollectedLog::kMaxCharacters - 6, 'y');
    log.Add(LogType::Log, big);
    EXPECT_EQ(log.lines().size(), 1u) << "the old lines went when the bound would have been passed";
    EXPECT_EQ(log.text().size(), CollectedLog::kMaxCharacters);
    EXPECT_TRUE(log.message(log.lines().front()) == big);
}

TEST(CollectedLogTest, FiltersByKindAndByTextInAnyCase) {
    CollectedLog log;
    log.Add(LogType::Log, "scene \"Menu\" loaded");
    log.Add(LogType::Warning, "no fuel left");
    log.Add(LogType::Error, "Not found pattern X");
    struct Case {
        const char* name;
        std::vector<LogType> hidden;
        std::string text;
        int passing;
    };
    const Case cases[] = {
        {"everything", {}, "", 3},
        {"warnings hidden", {LogType::Warning}, "", 2},
        {"only errors", {LogType::Log, LogType::Warning}, "", 1},
        {"text in another case", {}, "MENU", 1},
        {"text and kind", {LogType::Error}, "not", 0},
    };
    for (const Case& c : cases) {
        CollectedLog::Filter filter;
        for (LogType t : c.hidden) filter.shown[static_cast<std::size_t>(t)] = false;
        filter.text = c.text;
        int passing = 0;
        for (const CollectedLog::Line& line : log.lines()) passing += log.Passes(line, filter) ? 1 : 0;
        EXPECT_EQ(passing, c.passing) << c.name;
    }
}

TEST_F(DebugPanelTest, CollectsTheGamesLinesFromItsFirstShowingOnAndSavesThem) {
    DebugFacade& panel = DebugFacade::Init();
    Frames(1);
    engine::Log::Info("before the panel was shown");
    EXPECT_FALSE(DebugFacade::isDebug());
    panel.Show();
    EXPECT_TRUE(DebugFacade::isDebug());
    engine::Log::Warning("low fuel");
    engine::Log::Error("broken pattern");
    EXPECT_EQ(panel.collected().text(), "\nWarning: low fuel\nError: broken pattern");

    panel.OnConsoleButton();
    ASSERT_TRUE(panel.console());
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("dustrun-console-" + std::to_string(::getpid())) / "console.log";
    ASSERT_TRUE(panel.console()->Save(file));
    std::ifstream in(file);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), "Warning: low fuel\nError: broken pattern\n");
    std::filesystem::remove_all(file.parent_path());
}

TEST_F(DebugPanelTest, ItsButtonsToggleTheReadOutAndTheConsoleAndRunTheCustomAction) {
    DebugFacade& panel = DebugFacade::Init();
    Frames(1);
    int custom = 0;
    DebugFacade::CustomAction([&custom] { ++custom; });
    panel.Show();
    panel.OnFpsButton();
    EXPECT_TRUE(panel.showFPS);
    panel.OnConsoleButton();
    EXPECT_TRUE(panel.consoleShown()) << "made on the first press";
    panel.OnConsoleButton();
    EXPECT_FALSE(panel.consoleShown());
    panel.OnCustomButton();
    EXPECT_EQ(custom, 1);
    panel.Hide();
    Frames(1);
    EXPECT_FALSE(panel.console()) << "a closed console goes when the panel hides";
    EXPECT_FALSE(DebugFacade::isDebug());
}

TEST_F(DebugPanelTest, TheFrameRateIsReadOverHalfASecond) {
    DebugFacade& panel = DebugFacade::Init();
    Frames(60);
    EXPECT_NEAR(panel.frameRate().framesPerSecond(), 60.0, 0.5);
}

TEST_F(DebugPanelTest, ModalWindowsQueueBehindTheActiveOne) {
    ModalWindow& modal = DebugFacade::Init().modal();
    const int first = modal.Show("first", {{"a", [] {}}});
    const int second = modal.Show("second", {{"b", [] {}}});
    ASSERT_TRUE(modal.active());
    EXPECT_EQ(modal.active()->id, second);
    modal.Show(second, false);
    ASSERT_TRUE(modal.active());
    EXPECT_EQ(modal.active()->id, first) << "the queued window comes back";
    modal.Remove(first);
    EXPECT_FALSE(modal.active());
    EXPECT_FALSE(modal.HasWindow(first));
    EXPECT_TRUE(modal.HasWindow(second));
    modal.SetDialogLinesCount(second, 3);
    modal.Show(second, true);
    EXPECT_EQ(modal.active()->linesCount, 3);
}

}  // namespace
