// A data folder that cannot be written: the player is told in the pop-up window, once, on the first
// screen after the start-up ones, with the folder the game tried, in every language and within its box.
#include "engine/engine_fixture.h"
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "game/progress_not_kept_notice.h"
#include "garage/texts_fit.h"
#include "ui/pop_up_window.h"

#include <string>

namespace {

// Loads named, empty scenes through the engine and reads back what the pop-up window shows.
class ProgressNotKeptNoticeTest : public EngineTest {
protected:
    ProgressNotKeptNoticeTest() {
        for (const char* name : {"Splash", "Preloader", "Menu", "Garage"})
            engine().scenes().RegisterScene(name, [](engine::Scene&) {});
    }

    void Load(const char* scene) {
        engine().scenes().LoadScene(scene);
        Frames(2);
    }

    // Empty both when there is no window object and when it shows nothing, so tests need not tell
    // the two apart.
    static std::string Shown() {
        return PopUpWindow::instance() ? std::string(PopUpWindow::instance()->shownText()) : std::string();
    }

    // Nothing can be created under /proc, so this is a path that could not be written; the window
    // must show it word for word.
    const std::string folder_ = "/proc/nope/dustrun";
};

TEST_F(ProgressNotKeptNoticeTest, ShownOnceOnTheFirstScreenAfterTheStartUpOnesWithTheFolder) {
    // Made before the first load, so that it is there for every scene change the test goes
    // through.
    ProgressNotKeptNotice notice(folder_);
    Load("Splash");
    Load("Preloader");
    EXPECT_EQ(Shown(), "") << "the start-up scenes would take the window with them";
    Load("Menu");
    EXPECT_NE(Shown().find("Progress will not be kept"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find(folder_), std::string::npos) << Shown();
    Load("Garage");
    EXPECT_EQ(Shown(), "") << "shown once in a run";
}

TEST_F(ProgressNotKeptNoticeTest, TranslatedAndFitsItsBoxInEveryLanguage) {
    engine::OffscreenPlatform offscreen(engine(), 1280, 720);
    for (const char* lang : {"en", "uk", "ru"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(engine().localization().SetLanguage(lang));
        const std::string text = ProgressNotKeptNotice::Text(folder_);
        // Text still holding the English phrase would mean that the message had not been
        // translated.
        if (std::string(lang) != "en") {
            EXPECT_EQ(text.find("Progress will not be kept"), std::string::npos) << text;
        }
        const int id = PopUpWindow::Show(text, ProgressNotKeptNotice::kSeconds);
        Frames(1);
        ASSERT_TRUE(PopUpWindow::instance()->HasWindow(id));
        ExpectTextsFit(PopUpWindow::instance()->gameObject(), offscreen.backend(), lang);
        // At 60 frames a second this outlasts the window's own time, so the next language starts
        // without the previous message on screen.
        Frames(static_cast<int>(ProgressNotKeptNotice::kSeconds * 60) + 2);
    }
    engine().localization().SetLanguage("en");
}

}  // namespace
