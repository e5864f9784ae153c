// The subscribe panel: each page's prize paid once however often it is opened, the page opened
// and logged every time, the check mark after 1.5 s, and a paid page ticked when the panel comes back.
#include "engine/engine_fixture.h"

#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "meta/rate_us/subscribe_controller.h"
#include "meta/rate_us/subscribe_panel.h"
#include "garage/texts_fit.h"
#include "progress/progress.h"
#include "services/analytics_manager.h"

#include <string>
#include <vector>

namespace {

// Builds a fresh panel on its own canvas and records its two outside effects: addresses passed to
// the URL opener go to opened, and the labels of matching analytics events go to labels. Tests
// then press the controller's buttons directly and compare these lists with the progress records.
class SubscribeTest : public EngineTest {
protected:
    SubscribeTest() {
        engine().application().urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        logged_ = AnalyticsManager::onEvent.Subscribe([this](const AnalyticsRecord& r) {
            // Both category and event must match, so other analytics events raised during a test
            // do not disturb the count.
            if (r.category == "subscribed" && r.event == "subscribed") labels.emplace_back(r.label);
        });
        engine::Canvas* canvas = engine::CreateCanvas("Settings");
        controller = BuildSubscribePanel(&canvas->gameObject(), {0, -200}, 10);
        Frames(1);
    }

    SubscribeController* controller = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> labels;
    // Declared last and so destroyed first, before the labels list that its handler writes to.
    engine::Subscription logged_;
};

TEST_F(SubscribeTest, EachPagePaysItsPrizeOnceAndOpensEveryTime) {
    struct Case {
        SubscribeController::Page page;
        // A pointer to member lets one loop read a different paid flag of the settings for each
        // page.
        bool Progress::Settings::*paid;
        const char* label;
    };
    const Case cases[] = {{SubscribeController::YouTube, &Progress::Settings::SubsYouTube, "youtube"},
                          {SubscribeController::FaceBook, &Progress::Settings::SubsFaceBook, "facebook"},
                          {SubscribeController::Instagram, &Progress::Settings::SubsInstagram, "instagram"}};
    controller->showButton->Press();
    ASSERT_TRUE(controller->panel->activeSelf());
    for (const Case& c : cases) {
        opened.clear();
        labels.clear();
        // Read anew for each page, because the pages before it have already added their prizes.
        const int coins = Progress::game().currency;
        engine::Button* button = controller->pageButtons[c.page];
        engine::GameObject* check = controller->checkMarks[c.page];
        EXPECT_FALSE(check->activeSelf()) << c.label;
        // Two presses with no frame between them: the page must count as paid from the first press
        // itself, or the second would pay again.
        button->Press();
        button->Press();
        EXPECT_EQ(Progress::game().currency, coins + controller->Prize(c.page)) << c.label;
        EXPECT_TRUE(Progress::settings().*c.paid) << c.label;
        // The expected list is two copies of the address, so both the number of openings and the
        // page are checked.
        EXPECT_EQ(opened, std::vector<std::string>(2, controller->urls[c.page])) << c.label;
        EXPECT_EQ(labels, std::vector<std::string>(2, c.label));
        // The two waits bracket the delay: the mark is still hidden after 80 frames and shown by
        // the 100th.
        Frames(80);
        EXPECT_FALSE(check->activeSelf()) << c.label << ": not before 1.5 s";
        Frames(20);
        EXPECT_TRUE(check->activeSelf()) << c.label;
    }
}

TEST_F(SubscribeTest, APaidPageIsTickedWhenThePanelComesBackAndPaysNoMore) {
    // Sets the flag directly, as if the prize had been paid earlier. The panel was built before
    // this, so switching its object off and on is what makes it read the flag again, and the mark
    // appears without the delay.
    Progress::settings().SubsFaceBook = true;
    controller->gameObject().SetActive(false);
    controller->gameObject().SetActive(true);
    EXPECT_TRUE(controller->checkMarks[SubscribeController::FaceBook]->activeSelf());
    EXPECT_FALSE(controller->checkMarks[SubscribeController::YouTube]->activeSelf());
    EXPECT_EQ(controller->prizeTexts[SubscribeController::Instagram]->text(), "+500");
    const int coins = Progress::game().currency;
    controller->ShowPanel(true);
    controller->pageButtons[SubscribeController::FaceBook]->Press();
    EXPECT_EQ(Progress::game().currency, coins);
    // The buttons were bound once: one press, one page.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SubscribeTest, EscapeClosesThePanel) {
    controller->showButton->Press();
    Frames(1);
    TapKey(engine::Key::Escape);
    EXPECT_FALSE(controller->panel->activeSelf());
}

TEST_F(SubscribeTest, EveryTextFitsItsBoxInEveryLanguage) {
    engine::OffscreenPlatform offscreen(engine(), 1280, 720);
    for (const char* lang : {"en", "uk", "ru"}) {
        ASSERT_TRUE(engine().localization().SetLanguage(lang));
        // A new panel is built after each language change, so its texts are created in that
        // language; the suffix keeps the canvas names apart.
        engine::Canvas* canvas = engine::CreateCanvas(std::string("Settings_") + lang);
        SubscribeController* built = BuildSubscribePanel(&canvas->gameObject(), {0, -200}, 10);
        // The panel is opened before measuring so that its own texts are laid out as the player
        // sees them.
        built->ShowPanel(true);
        Frames(1);
        ExpectTextsFit(built->gameObject(), offscreen.backend(), lang);
    }
    // Puts the language back so the last one tried does not carry over.
    engine().localization().SetLanguage("en");
}

}  // namespace
