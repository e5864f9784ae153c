// The one door through which the game asks for advertising: rewarded videos that pay the player,
// interstitials between screens and banners. It hides whether the network or the cross-promotion
// plug-in plays, shows the waiting screen "LoaderCanvas" while a video is fetched, and gives every
// caller the same callbacks. The network is the local house network unless one is plugged in.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "services/ad_network.h"
#include "services/ad_report.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class AdvertWrapper : public engine::Component {
public:
    static constexpr const char* kObjectName = "AdvertWrapper";
    static constexpr const char* kLoaderName = "LoaderCanvas";
    static constexpr std::string_view kLogPrefix = "AdvertWrapper: ";
    using BannerPosition = ::BannerPosition;
    using VideoSuccess = std::function<void(bool)>;
    using NoVideo = std::function<void()>;

    // Made on first use on its own object, kept across scene loads.
    static AdvertWrapper& instance();

    void Init() {}
    // `onVideoSucess(true)` once the reward is earned; when nothing can be shown, `onNoVideoSkip`
    // then `onNoVideo`. A new request replaces the callbacks of one still open.
    void ShowTarnVideo(VideoSuccess onVideoSucess, NoVideo onNoVideo, NoVideo onNoVideoSkip, std::string_view zona);
    // Shows nothing: sound and music come back, the banner goes and `act` runs before returning.
    void ShowInterstitial(bool show, const std::function<void()>& act, std::string_view zona);
    void ShowBanner(BannerPosition position, std::string_view zona);
    void HideBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void HideLoader();
    static void Log(std::string_view text);

    // The network's reports.
    void OnRewardGranted(std::string_view zona);
    void OnRewardedVideoClosed();
    void OnInterstitialClosed();
    void OnBannerLoadFailed(std::string_view description, int code);
    void OnReport(AdReport report);

    AdNetwork& network();
    // Null puts the house network back.
    void SetNetwork(AdNetwork* network) { network_ = network; }
    bool complete() const { return _complete; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoaderRoutine(NoVideo onNoVideoSkip, std::string zona);
    void OnApplicationPause(bool paused);

    bool _complete = false;
    std::function<void()> onVideoSucess_Glob;
    std::function<void()> RewardSkip_Glob;
    NoVideo pOnNoVideoAction;
    engine::Ref<engine::GameObject> loader;
    engine::RoutineId corut;
    AdNetwork* network_ = nullptr;
    engine::Subscription pause_;
};
