#include "services/advert_wrapper.h"

#include "audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "services/house_ad_network.h"
#include "services/plugin_andoid_cross_promo.h"

#include <fmt/format.h>

#include <utility>

AdvertWrapper& AdvertWrapper::instance() {
    return engine::FindOrCreateSingleton<AdvertWrapper>(kObjectName, engine::SingletonLifetime::Process);
}

void AdvertWrapper::Awake() {
    pause_ = engine::Engine::Get().application().onPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void AdvertWrapper::OnDestroy() { engine::UnbindSingleton(this); }

AdNetwork& AdvertWrapper::network() { return network_ ? *network_ : HouseAdNetwork::Instance(); }

void AdvertWrapper::Log(std::string_view text) { engine::Log::Info("{}{}", kLogPrefix, text); }

void AdvertWrapper::ShowTarnVideo(VideoSuccess onVideoSucess, NoVideo onNoVideo, NoVideo onNoVideoSkip,
                                  std::string_view zona) {
    pOnNoVideoAction = std::move(onNoVideo);
    auto finish = [this, success = std::move(onVideoSucess)](bool b) {
        HideLoader();
        Audio::ResumeBackgroundMusic();
        if (success) success(b);
    };
    onVideoSucess_Glob = [this, finish] {
        HideLoader();
        finish(true);
    };
    // The caller hears nothing of a video closed early, so the sound it paused for the video comes
    // back here, or the game would stay silent.
    RewardSkip_Glob = [this] {
        HideLoader();
        Audio::Resume();
        Audio::ResumeBackgroundMusic();
    };
    PluginAndoidCrossPromo& cross = PluginAndoidCrossPromo::Instance();
    cross.RewardSuccess = [this, finish] {
        HideLoader();
        Audio::Resume();
        Audio::ResumeBackgroundMusic();
        finish(true);
    };
    cross.CloseCross = [] { Log("close cross promo"); };
    // The open request's routine would decide with callbacks that are no longer its own.
    if (corut) StopRoutine(corut);
    corut = StartRoutine(LoaderRoutine(std::move(onNoVideoSkip), std::string(zona)));
}

engine::Routine AdvertWrapper::LoaderRoutine(NoVideo onNoVideoSkip, std::string zona) {
    if (engine::GameObject* known = loader.Get()) {
        known->SetActive(true);
    } else {
        co_await engine::WaitFrames{1};
        loader = engine::Find(kLoaderName);
    }
    co_await engine::WaitFrames{1};
    corut = {};
    PluginAndoidCrossPromo& cross = PluginAndoidCrossPromo::Instance();
    if (cross.ShowRewardShowRate()) {
        Log("show cross promo show rate");
        co_return;
    }
    if (network().IsRewardedVideoAvailable()) {
        network().ShowRewardedVideo(zona);
        co_return;
    }
    if (cross.ShowRewardForce()) {
        Log("show cross promo force");
        co_return;
    }
    HideLoader();
    if (onNoVideoSkip) onNoVideoSkip();
    if (pOnNoVideoAction) pOnNoVideoAction();
    engine::Log::Error("{}no rewarded video to show for \"{}\"", kLogPrefix, zona);
}

void AdvertWrapper::ShowInterstitial(bool, const std::function<void()>& act, std::string_view) {
    // The caller paused the game's sound for the advertisement.
    Audio::Resume();
    Audio::ResumeBackgroundMusic();
    network().HideBanner();
    if (act) act();
}

void AdvertWrapper::ShowBanner(BannerPosition position, std::string_view zona) { network().ShowBanner(position, zona); }

void AdvertWrapper::HideBanner() { network().HideBanner(); }

void AdvertWrapper::RequestInterstitial() {
    Log("Need to request interstitial");
    network().LoadInterstitial();
}

void AdvertWrapper::RequestRewardBasedVideo() { Log("Need to request reward"); }

void AdvertWrapper::HideLoader() {
    Log("Hide Loader");
    engine::GameObject* screen = loader.Get();
    if (!screen) screen = engine::Find(kLoaderName);
    if (!screen) return;
    screen->SetActive(false);
    engine::Destroy(screen);
    loader = {};
}

void AdvertWrapper::OnRewardGranted(std::string_view) {
    Log("Reward Granted");
    _complete = true;
    if (onVideoSucess_Glob) onVideoSucess_Glob();
}

void AdvertWrapper::OnRewardedVideoClosed() {
    Log("Reward closed");
    if (_complete)
        _complete = false;
    else if (RewardSkip_Glob)
        RewardSkip_Glob();
}

void AdvertWrapper::OnInterstitialClosed() {
    if (RewardSkip_Glob) RewardSkip_Glob();
}

void AdvertWrapper::OnBannerLoadFailed(std::string_view description, int code) {
    Log(fmt::format("BannerAdLoadFailedEvent {} {}", description, code));
}

void AdvertWrapper::OnReport(AdReport report) { Log(AdReportName(report)); }

void AdvertWrapper::OnApplicationPause(bool paused) {
    Log(paused ? "PauseTrue" : "PauseFalse");
    network().SetPaused(paused);
}
