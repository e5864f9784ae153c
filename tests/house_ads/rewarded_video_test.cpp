// A rewarded video through the facade and the house network, on the manual clock: watched to the
// end, skipped, and with no video to offer; each with what its caller hears and the facade's log.
#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/engine_fixture.h"
#include "house_ads/house_video.h"
#include "house_ads/house_video_scene.h"
#include "services/ad_network_settings.h"
#include "services/advert_wrapper.h"
#include "services/house_ad_network.h"
#include "services/local_cross_promo_plugin.h"
#include "services/plugin_andoid_cross_promo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Ending { Watched, SkippedAfterFive, NoVideo };

struct Case {
    const char* name;
    Ending ending;
    std::vector<std::string> calls;
    std::vector<std::string> lines;
};

class VideoTest : public EngineTest {
protected:
    VideoTest() { RegisterHouseVideo(); }
    ~VideoTest() override {
        AdNetworkSettings::Instance().videoAvailable = true;
        PluginAndoidCrossPromo::SetPlugin(std::make_unique<LocalCrossPromoPlugin>());
    }

    void Request() {
        AdvertWrapper::instance().ShowTarnVideo([this](bool b) { calls.push_back(b ? "success(true)" : "success(false)"); },
                                                [this] { calls.push_back("noVideo"); },
                                                [this] { calls.push_back("noVideoSkip"); }, "Restore");
    }

    // Frames until `done`, at most `limit`; false when it never came.
    bool RunUntil(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    static HouseVideo* Video() {
        engine::GameObject* canvas = engine::Find(HouseVideo::kObjectName);
        return canvas ? canvas->GetComponent<HouseVideo>() : nullptr;
    }

    std::vector<std::string> FacadeLines() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines)
            if (line.text.starts_with(AdvertWrapper::kLogPrefix))
                out.push_back(line.text.substr(AdvertWrapper::kLogPrefix.size()));
        return out;
    }

    engine::LogCapture log;
    std::vector<std::string> calls;
};

class RewardedVideoTest : public VideoTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RewardedVideoTest, EndsWithItsCallbacksAndLogLinesInOrder) {
    const Case& c = GetParam();
    if (c.ending == Ending::NoVideo) AdNetworkSettings::Instance().videoAvailable = false;
    engine::GameObject::Create(AdvertWrapper::kLoaderName);
    // As the callers do: the video has the speakers to itself.
    Audio::Pause();
    Audio::PauseBackgroundMusic();

    Request();
    // The look-up of the waiting screen, then the decision.
    Frames(3);
    if (c.ending != Ending::NoVideo) {
        ASSERT_TRUE(RunUntil([] { return Video() != nullptr; }));
        HouseVideo* video = Video();
        // Skipping before the skip time does nothing.
        TapKey(engine::Key::Escape);
        EXPECT_TRUE(HouseAdNetwork::Instance().playing());
        if (c.ending == Ending::SkippedAfterFive) {
            ASSERT_TRUE(RunUntil([video] { return video->elapsed() >= video->skipAfter; }));
            TapKey(engine::Key::Escape);
        }
        ASSERT_TRUE(RunUntil([] { return !HouseAdNetwork::Instance().playing(); }));
        Frames(1);
        EXPECT_EQ(Video(), nullptr);
    }

    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(FacadeLines(), c.lines);
    // A caller hears nothing of a skipped video, so the facade brings the sound back itself.
    if (c.ending == Ending::SkippedAfterFive) {
        EXPECT_FALSE(Audio::paused());
    }
    if (c.ending != Ending::NoVideo) {
        EXPECT_FALSE(Audio::pausedBackground());
    }
    EXPECT_FALSE(AdvertWrapper::instance().complete());
    Frames(1);
    EXPECT_EQ(engine::Find(AdvertWrapper::kLoaderName), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RewardedVideoTest,
    ::testing::Values(
        Case{"Watched", Ending::Watched, {"success(true)"},
             {"RewardedVideoAdOpenedEvent", "RewardedVideoAdStartedEvent", "RewardedVideoAdEndedEvent", "Reward Granted",
              "Hide Loader", "Hide Loader", "Reward closed"}},
        Case{"SkippedAfterFive", Ending::SkippedAfterFive, {},
             {"RewardedVideoAdOpenedEvent", "RewardedVideoAdStartedEvent", "Reward closed", "Hide Loader"}},
        Case{"NoVideo", Ending::NoVideo, {"noVideoSkip", "noVideo"},
             {"Hide Loader", "no rewarded video to show for \"Restore\""}}),
    [](const auto& info) { return std::string(info.param.name); });

class ReadyPromotion final : public CrossPromoPlugin {
public:
    void Init(const std::string&, const std::string&) override {}
    int ShowRate() const override { return showRate; }
    bool IsReadyVideo() const override { return true; }
    void SetInterTrue() override {}
    void SetInterFalse() override {}
    void Load() override {}
    void Call() override { ++calls; }

    int showRate = 0;
    int calls = 0;
};

// The plug-in comes before the network when its show rate is reached, and after it when the
// network has nothing; either way its reward report pays the caller once.
TEST_F(VideoTest, TheCrossPromotionStandsInBeforeOrAfterTheNetwork) {
    struct Row {
        int showRate;
        bool networkVideo;
        const char* decision;
    };
    for (const Row& row : {Row{0, true, "show cross promo show rate"}, Row{5, false, "show cross promo force"}}) {
        auto plugin = std::make_unique<ReadyPromotion>();
        plugin->showRate = row.showRate;
        ReadyPromotion* promotion = plugin.get();
        PluginAndoidCrossPromo::SetPlugin(std::move(plugin));
        PluginAndoidCrossPromo::Instance().currentshowRate = 0;
        AdNetworkSettings::Instance().videoAvailable = row.networkVideo;
        calls.clear();
        log.lines.clear();

        Request();
        Frames(3);
        EXPECT_EQ(promotion->calls, 1) << row.decision;
        EXPECT_FALSE(HouseAdNetwork::Instance().playing()) << row.decision;
        PluginAndoidCrossPromo::Instance().InvokeRewardSuccess("");
        PluginAndoidCrossPromo::Instance().InvokeCloseCross("");
        EXPECT_EQ(calls, std::vector<std::string>{"success(true)"}) << row.decision;
        const std::vector<std::string> lines = FacadeLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), row.decision);
        EXPECT_EQ(lines.back(), "close cross promo");
    }
}

}  // namespace
