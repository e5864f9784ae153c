// The rate-us prompt: asked on play day 2 only and until answered, its two questions in the shared
// dialog window, the store page opened on the second yes, the answer kept.
#include "engine/engine_fixture.h"

#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/windows/dialog_window_view.h"
#include "garage/windows/garage_window_scenes.h"
#include "garage/windows/window_openers.h"
#include "garage/texts_fit.h"
#include "meta/rate_us/rate_us_links.h"
#include "meta/rate_us/rate_us_manager.h"
#include "progress/progress.h"

#include <string>
#include <vector>

namespace {

// Replaces the platform's URL opener with one that stores the address in opened and reports
// success, so a test can check which page would open without leaving the process. The garage
// window scenes are registered here because the prompt appears in the dialog window.
class RateUsTest : public EngineTest {
protected:
    // An empty component: TryToRate needs one as its host, and the tests need nothing from it.
    struct Host : engine::Component {};

    RateUsTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        engine().application().urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        RegisterGarageWindowScenes();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }

    // The question panel after a try on that day with that stored answer; null when none came up.
    DialogWindowView* Try(int days, int rated) {
        // Day and answer are both overwritten on each try, so a case does not depend on what the
        // one before it left in the records.
        Progress::statistics().days = days;
        engine::Preferences().SetInt(RateUsManager::kRatedKey, rated);
        RateUsManager::TryToRate(*host, dialogs);
        Frames(2);
        engine::GameObject* canvas = engine::Find(DialogWindowView::kObjectName);
        auto* view = canvas ? canvas->GetComponent<DialogWindowView>() : nullptr;
        // The window can outlive an earlier case, so finding it proves nothing; only an active
        // question panel counts as a prompt.
        return view && view->_panelQuestion->activeSelf() ? view : nullptr;
    }

    static std::string Question(const DialogWindowView& view) { return view._pQuestionText->text(); }

    Host* host = nullptr;
    DialogOpener dialogs;
    std::vector<std::string> opened;
};

TEST_F(RateUsTest, AskedOnPlayDayTwoUntilAnswered) {
    struct Case {
        int days;
        int rated;
        bool asked;
    };
    // A stored 0 means unanswered, 1 a yes and -1 a no. Days 1 and 3 sit on either side of the
    // asking day, and day 2 is repeated with both answers to show that either one silences the
    // prompt.
    const Case cases[] = {{1, 0, false}, {2, 0, true}, {3, 0, false}, {2, 1, false}, {2, -1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        DialogWindowView* view = Try(c.days, c.rated);
        EXPECT_EQ(view != nullptr, c.asked) << "day " << c.days << ", Rated " << c.rated;
        // Hidden by hand without an answer. Left open, the panel of {2, 0} would be taken for a
        // new prompt in the {3, 0} case that follows.
        if (view) view->_panelQuestion->SetActive(false);
    }
}

TEST_F(RateUsTest, EachAnswerIsKeptAndOnlyTheSecondYesOpensTheStore) {
    struct Case {
        const char* answers;  // y or n to each question asked
        int rated;
        bool storeOpened;
    };
    // A no at either question is stored as -1; only a yes to both stores 1 and opens the page.
    const Case cases[] = {{"yy", 1, true}, {"yn", -1, false}, {"n", -1, false}};
    for (const Case& c : cases) {
        opened.clear();
        DialogWindowView* view = Try(2, 0);
        ASSERT_NE(view, nullptr) << c.answers;
        const std::string questions[] = {"Are you enjoying Dustrun?", "Would you like to rate the game?"};
        // Runs to the string's terminating zero, so "n" checks the first question only, and the
        // panel must already be closed after it.
        for (std::size_t i = 0; c.answers[i]; ++i) {
            ASSERT_TRUE(view->_panelQuestion->activeSelf()) << c.answers << ", question " << i + 1;
            EXPECT_EQ(Question(*view), questions[i]) << c.answers;
            (c.answers[i] == 'y' ? view->_pQuestionBtnYes : view->_pQuestionBtnNo)->Press();
            Frames(1);
        }
        EXPECT_FALSE(view->_panelQuestion->activeSelf()) << c.answers;
        EXPECT_EQ(engine::Preferences().GetInt(RateUsManager::kRatedKey, 0), c.rated) << c.answers;
        // Comparing the whole list also catches a page opened twice, not just a missing or wrong
        // one.
        EXPECT_EQ(opened, c.storeOpened ? std::vector<std::string>{RateUsLinks::Instance().url_desktop}
                                        : std::vector<std::string>{})
            << c.answers;
        // Try left the play day at 2, so the stored answer is what makes this false, not the day.
        EXPECT_FALSE(RateUsManager::IsOffered()) << c.answers << ": never asked again";
    }
}

TEST_F(RateUsTest, EscapeAnswersNoAndTheStoreAddressIsTheSetting) {
    DialogWindowView* view = Try(2, 0);
    ASSERT_NE(view, nullptr);
    TapKey(engine::Key::Escape);
    EXPECT_FALSE(view->_panelQuestion->activeSelf());
    EXPECT_EQ(engine::Preferences().GetInt(RateUsManager::kRatedKey, 0), -1);
    // The address is spelled out here because the test above compares with the same setting and
    // would accept whatever it held.
    EXPECT_EQ(RateUsLinks::Instance().url_desktop, "https://store.dustrun.example/dustrun/reviews");
}

TEST_F(RateUsTest, BothQuestionsFitTheirBoxesInEveryLanguage) {
    engine::OffscreenPlatform offscreen(engine(), 1280, 720);
    for (const char* lang : {"en", "uk", "ru"}) {
        ASSERT_TRUE(engine().localization().SetLanguage(lang));
        DialogWindowView* view = Try(2, 0);
        ASSERT_NE(view, nullptr) << lang;
        ExpectTextsFit(*view->_panelQuestion, offscreen.backend(), std::string(lang) + " first");
        view->_pQuestionBtnYes->Press();
        ExpectTextsFit(*view->_panelQuestion, offscreen.backend(), std::string(lang) + " second");
        // The no closes the prompt, so the next language starts from a closed panel; Try then sets
        // the stored answer back to 0.
        view->_pQuestionBtnNo->Press();
    }
    // Other tests here compare English question text, so the language is put back.
    engine().localization().SetLanguage("en");
}

}  // namespace
