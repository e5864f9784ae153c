#include "engine/engine_fixture.h"

#include "services/local_cross_promo_plugin.h"
#include "services/plugin_andoid_cross_promo.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class RecordingPlugin final : public CrossPromoPlugin {
public:
    void Init(const std::string&, const std::string&) override { calls.push_back("Init"); }
    int ShowRate() const override { return showRate; }
    bool IsReadyVideo() const override { return ready; }
    void SetInterTrue() override { calls.push_back("SetInterTrue"); }
    void SetInterFalse() override { calls.push_back("SetInterFalse"); }
    void Load() override { calls.push_back("Load"); }
    void Call() override { calls.push_back("Call"); }

    int showRate = 2;
    bool ready = true;
    std::vector<std::string> calls;
};

class CrossPromoTest : public EngineTest {
protected:
    CrossPromoTest() {
        auto plugin = std::make_unique<RecordingPlugin>();
        plugin_ = plugin.get();
        PluginAndoidCrossPromo::SetPlugin(std::move(plugin));
    }
    ~CrossPromoTest() override { PluginAndoidCrossPromo::SetPlugin(std::make_unique<LocalCrossPromoPlugin>()); }

    PluginAndoidCrossPromo& cross() { return PluginAndoidCrossPromo::Instance(); }
    RecordingPlugin* plugin_ = nullptr;
};

TEST_F(CrossPromoTest, RateDrivenShowsShareOneCounter) {
    struct Case {
        int showRate;
        bool ready;
        const char* shown;  // per request, rewarded and interstitial alternating: 1 shown, 0 not
        int counterAfter;
    };
    const Case cases[] = {
        {2, true, "001001", 0},
        {0, true, "111111", 0},
        {1, true, "010101", 0},
        // Reaching the rate with nothing ready still starts the count again.
        {2, false, "000000", 0},
        {3, true, "000100", 2},
    };
    for (const Case& c : cases) {
        plugin_->showRate = c.showRate;
        plugin_->ready = c.ready;
        cross().currentshowRate = 0;
        std::string shown;
        for (int i = 0; i < 6; ++i)
            shown += (i % 2 == 0 ? cross().ShowRewardShowRate() : cross().ShowInterShowRate()) ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << "show rate " << c.showRate << (c.ready ? ", ready" : ", nothing ready");
        EXPECT_EQ(cross().currentshowRate, c.counterAfter) << "show rate " << c.showRate;
    }
}

TEST_F(CrossPromoTest, AForcedShowTellsTheKindThenPlaysOnlyWhenReady) {
    EXPECT_TRUE(cross().ShowRewardForce());
    EXPECT_TRUE(cross().ShowInterForce());
    EXPECT_EQ(plugin_->calls, (std::vector<std::string>{"SetInterFalse", "Call", "SetInterTrue", "Call"}));

    plugin_->ready = false;
    plugin_->calls.clear();
    EXPECT_FALSE(cross().ShowRewardForce());
    cross().Show();
    EXPECT_TRUE(plugin_->calls.empty());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Dont Load video"));
}

TEST_F(CrossPromoTest, AClosedPromotionLoadsTheNextOneASecondLater) {
    std::vector<std::string> reports;
    cross().RewardSuccess = [&] { reports.push_back("reward"); };
    cross().CloseCross = [&] { reports.push_back("closed"); };
    cross().InvokeRewardSuccess("");
    cross().InvokeCloseCross("");
    EXPECT_EQ(reports, (std::vector<std::string>{"reward", "closed"}));

    // Closed before the end, with no callbacks: the next one still loads.
    cross().CloseCross = nullptr;
    cross().InvokeCloseCross("");
    Frames(55);
    EXPECT_TRUE(plugin_->calls.empty());
    const int framesToLoad = 20;
    for (int i = 0; i < framesToLoad && plugin_->calls.size() < 2; ++i) Frames(1);
    EXPECT_EQ(plugin_->calls, (std::vector<std::string>{"Load", "Load"}));
}

}  // namespace
