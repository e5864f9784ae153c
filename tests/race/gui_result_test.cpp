#include "gui_fixture.h"

#include "engine/ui/slider.h"
#include "game/flow/game.h"
#include "services/ad_network.h"
#include "services/advert_wrapper.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

class GuiResultTest : public GuiTest {
protected:
    // Every text the total takes, in order, until the counting ends.
    std::vector<std::string> CountTotal(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames && !ended; ++i) {
            Frames(1);
            const std::string now = TextOf(view->allPaymentText);
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
    bool ended = false;
};

bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& s : seen)
        if (at < wanted.size() && s == wanted[at]) ++at;
    return at == wanted.size();
}

TEST_F(GuiResultTest, CountsDistanceThenCollectedThenKillsIntoTheTotal) {
    StartHud(2);
    view->OnCountingEnded.Add([this] { ended = true; });
    gui->SetGameResultWindow(30, 50, 20, false, 0);
    const std::vector<std::string> seen = CountTotal(600);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(InOrder(seen, {"0", "50", "70", "100"}));
    EXPECT_GT(seen.size(), 20u) << "the total climbs in steps";
    EXPECT_EQ(seen.back(), "100");
    EXPECT_EQ(TextOf(view->distancePaymentText), "50");
    EXPECT_EQ(TextOf(view->collectedPaymentText), "20");
    EXPECT_EQ(TextOf(view->enemyPaymentText), "30");
    EXPECT_EQ(TextOf(view->resultCaption), "DAY 2");
    EXPECT_TRUE(view->resultPanel->activeSelf());
    EXPECT_EQ(Game::currentState(), gameState::Finish);
}

TEST_F(GuiResultTest, ASmallCountJumpsStraightToItsValue) {
    StartHud(1);
    view->OnCountingEnded.Add([this] { ended = true; });
    gui->SetGameResultWindow(0, 15, 0, false, 0);
    EXPECT_EQ(CountTotal(600), (std::vector<std::string>{"0", "15"}));
}

TEST_F(GuiResultTest, TheDistanceSliderRunsUpToTheReachedShare) {
    StartHud(1);
    DriverAt(400);
    gui->IsPlayerDie = true;
    gui->SetGameResultWindow(0, 0, 0, false, 0);
    Frames(60 * 4 + 200);
    EXPECT_NEAR(view->distanceSlider->value(), 0.4f, 0.006f);
    EXPECT_FLOAT_EQ(view->resultSliderPos, 0.4f);
}

TEST_F(GuiResultTest, HomeShowsAnInterstitialOnlyOnEvenDaysFromTheSecond) {
    struct Case {
        int days;
        bool advert;
    };
    const Case cases[] = {{1, false}, {2, true}, {3, false}, {4, true}};
    // The interstitial shows nothing; what tells it is the banner removal it asks of the network.
    struct BannerCount final : AdNetwork {
        bool IsRewardedVideoAvailable() const override { return false; }
        void ShowRewardedVideo(std::string_view) override {}
        bool IsInterstitialReady() const override { return false; }
        void ShowInterstitial(std::string_view) override {}
        void LoadInterstitial() override {}
        void ShowBanner(BannerPosition, std::string_view) override {}
        void HideBanner() override { ++hidden; }
        void SetPaused(bool) override {}
        int hidden = 0;
    } network;
    AdvertWrapper::instance().SetNetwork(&network);
    for (const Case& c : cases) {
        // A race screen goes home once: each case has its own.
        StartHud(1);
        Progress::statistics().days = c.days;
        network.hidden = 0;
        gui->model->ShowInterstitialAd();
        // Going home removes it once in every case.
        EXPECT_EQ(network.hidden, c.advert ? 3 : 1) << c.days;
        EXPECT_EQ(Game::currentState(), gameState::Menu) << "home (the menu, with no garage) in every case; day " << c.days;
    }
    AdvertWrapper::instance().SetNetwork(nullptr);
}

}  // namespace
