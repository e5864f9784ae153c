/*
 * Plays the house promotion as an additive scene and reports its stages to AdvertWrapper.
 * ShowRewardedVideo marks the video as playing and keeps its zona; VideoEnded clears that mark and
 * passes the zona back if a reward was earned. Banner calls go to showBannerStrip when it is set,
 * and are logged either way.
 */
#include "services/house_ad_network.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/singleton.h"
#include "services/ad_network_settings.h"
#include "services/advert_wrapper.h"

HouseAdNetwork& HouseAdNetwork::Instance() { return engine::OwnedSingleton<HouseAdNetwork>(); }

bool HouseAdNetwork::IsRewardedVideoAvailable() const {
    return AdNetworkSettings::Instance().videoAvailable &&
           engine::Engine::Get().scenes().HasScene(kVideoScene);
}

void HouseAdNetwork::ShowRewardedVideo(std::string_view zona) {
    AdvertWrapper& ads = AdvertWrapper::instance();
    // An outside network refuses a second video while one plays.
    if (playing_) {
        ads.OnReport(AdReport::VideoShowFailed);
        return;
    }
    zona_ = zona;
    playing_ = true;
    engine::Engine::Get().scenes().LoadScene(kVideoScene, engine::LoadSceneMode::Additive);
    ads.OnReport(AdReport::VideoOpened);
    ads.OnReport(AdReport::VideoStarted);
}

void HouseAdNetwork::ShowBanner(BannerPosition position, std::string_view zona) {
    engine::Log::Info("house banner at the {} for \"{}\"", position == BannerPosition::Top ? "top" : "bottom", zona);
    if (showBannerStrip) showBannerStrip(position);
}

void HouseAdNetwork::HideBanner() {
    engine::Log::Info("house banner hidden");
    if (showBannerStrip) showBannerStrip(std::nullopt);
}

void HouseAdNetwork::VideoEnded(bool earned) {
    // Only the first end of a video counts: a repeated call grants no second reward and sends no
    // second close.
    if (!playing_) return;
    // Cleared before the reports, so playing() is already false while the facade handles them.
    playing_ = false;
    AdvertWrapper& ads = AdvertWrapper::instance();
    if (earned) {
        ads.OnReport(AdReport::VideoEnded);
        ads.OnRewardGranted(zona_);
    }
    ads.OnRewardedVideoClosed();
}
