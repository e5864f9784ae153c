// The scores strip of the result window: its first-time hint shown once with the log-in reward,
// and the log-in press counted (the invite button stays away while nobody is logged in).
#include "engine/engine_fixture.h"
#include "loaded_within.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "meta/friends/fb_scroll_panel.h"
#include "meta/friends/friends_panels.h"
#include "meta/friends/tutorial_fb_leaderboard.h"
#include "progress/price_config.h"
#include "progress/progress.h"
#include "services/analytics_manager.h"

#include <string>
#include <vector>

namespace {

class FBScrollPanelTest : public EngineTest {
protected:
    // A result window's strip, as a race ends with it.
    FBScrollPanel* Build() {
        engine().BeginBuild();
        engine::Canvas* canvas = engine::CreateCanvas("Result");
        FBScrollPanel* strip = BuildFBScrollPanel(&canvas->gameObject(), {}, {180, 600});
        engine().EndBuild();
        Frames(2);
        return strip;
    }


    static engine::GameObject* Hint(FBScrollPanel* strip) { return &strip->tutorialLoginButton->gameObject(); }
};

TEST_F(FBScrollPanelTest, TheHintShowsTheLoginRewardOnceAndHidesAtOnceAfter) {
    FBScrollPanel* first = Build();
    ASSERT_TRUE(Hint(first)->activeSelf());
    const PriceConfig::Facebook& reward = PriceConfig::instance().facebook;
    EXPECT_EQ(Hint(first)->GetComponent<TutorialFBLeaderboard>()->rewardText->text(),
              reward.amountPrefix + std::to_string(reward.FirstLoginReward));
    EXPECT_TRUE(Progress::tutorial().isLeaderboardShown);

    // The same window shown again, and the window of the next race.
    first->gameObject().SetActive(false);
    Hint(first)->SetActive(true);
    first->gameObject().SetActive(true);
    EXPECT_FALSE(Hint(first)->activeSelf());
    EXPECT_FALSE(Hint(Build())->activeSelf());
}

TEST_F(FBScrollPanelTest, LoggingInIsCountedAndTheHintPressesTheLoginButton) {
    std::vector<std::string> events;
    const auto listen = AnalyticsManager::onEvent.Subscribe(
        [&](const AnalyticsRecord& r) { events.push_back(std::string(r.category) + "/" + std::string(r.event)); });
    FBScrollPanel* strip = Build();
    ASSERT_TRUE(LoadedWithin(*strip, [this] { Frames(1); }));
    EXPECT_TRUE(strip->entries().empty());
    EXPECT_TRUE(strip->panelText->gameObject().activeInHierarchy());
    EXPECT_TRUE(strip->loginButton->gameObject().activeSelf());
    EXPECT_FALSE(strip->inviteButton->gameObject().activeSelf()) << "log-in and invite are shown exclusively";

    strip->loginButton->Press();
    strip->tutorialLoginButton->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"result_screen/fb_connect_clicked", "result_screen/fb_connect_clicked"}));
}

}  // namespace
