// The ways into the developer tools: the menu's hidden button and the keyboard, open only while
// developer tools are on (a debug build, or --dev).
#include "devtools/debug_facade.h"
#include "devtools/dev_tools.h"
#include "devtools/dustrun_cheats.h"
#include "devtools/modal_window.h"
#include "engine/core/scene.h"
#include "engine/engine_fixture.h"
#include "game/flow/debug_console_request.h"
#include "game/flow/run_options.h"

namespace {

class DevToolsTest : public EngineTest {
protected:
    ~DevToolsTest() override { RunOptions::current().dev = RunOptions{}.dev; }

    // A run with or without developer tools, its first screen up.
    void Start(bool dev) {
        RunOptions::current().dev = dev;
        dev_tools::Plug();
        engine().scenes().RegisterScene("Screen", [](engine::Scene&) {});
        engine().scenes().LoadScene("Screen");
        Frames(2);
    }
};

TEST(RunOptionsTest, AReleaseBuildHasNoDeveloperToolsUnlessAskedFor) {
#ifdef NDEBUG
    EXPECT_FALSE(RunOptions{}.dev);
#else
    EXPECT_TRUE(RunOptions{}.dev);
#endif
}

TEST_F(DevToolsTest, WithoutThemNeitherTheHiddenButtonNorTheKeyOpensAnything) {
    Start(false);
    DebugConsoleRequest::OnRequested.Raise();
    TapKey(engine::Key::Backquote);
    EXPECT_FALSE(DebugFacade::instance());
    EXPECT_FALSE(DustrunCheats::instance());
    EXPECT_FALSE(DebugFacade::isDebug());
}

TEST_F(DevToolsTest, WithThemTheKeyShowsAndHidesThePanel) {
    Start(true);
    ASSERT_TRUE(DebugFacade::instance()) << "the panel waits, hidden, from the first screen";
    EXPECT_FALSE(DebugFacade::isDebug());
    TapKey(engine::Key::Backquote);
    EXPECT_TRUE(DebugFacade::isDebug());
    TapKey(engine::Key::Backquote);
    EXPECT_FALSE(DebugFacade::isDebug());
}

TEST_F(DevToolsTest, TheHiddenButtonShowsThePanelWhoseCustomActionOpensTheCheats) {
    Start(true);
    DebugConsoleRequest::OnRequested.Raise();
    ASSERT_TRUE(DebugFacade::isDebug());
    DebugFacade::instance()->OnCustomButton();
    ASSERT_TRUE(DustrunCheats::instance());
    const ModalWindow::Window* window = DebugFacade::instance()->modal().active();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, "Some game cheats");
}

}  // namespace
