// A rewarded video through the facade and the house network, on the manual clock: watched to the
// end, skipped, and with no video to offer; each with what its caller hears and the facade's log.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/engine_fixture.h"
#include "house_ads/house_video.h"
#include "house_ads/house_video_scene.h"
#include "services/ad_network_settings.h"
#include "services/advert_wrapper.h"
#include "services/house_ad_network.h"

#include <gtest/gtest.h>

#include <functional>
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

class RewardedVideoTest : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    RewardedVideoTest() { RegisterHouseVideo(); }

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

TEST_P(RewardedVideoTest, EndsWithItsCallbacksAndLogLinesInOrder) {
    const Case& c = GetParam();
    if (c.ending == Ending::NoVideo) AdNetworkSettings::Instance().videoAvailable = false;
    engine::GameObject::Create(AdvertWrapper::kLoaderName);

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

}  // namespace
