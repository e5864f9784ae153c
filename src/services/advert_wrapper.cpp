#include "services/advert_wrapper.h"

#include "audio/audio.h"
#include "engine/core/log.h"

void AdvertWrapper::ShowBanner(BannerPosition position, std::string_view zona) {
    engine::Log::Info("Ads: banner at the {} for \"{}\"", position == BannerPosition::Top ? "top" : "bottom", zona);
}

void AdvertWrapper::HideBanner() { engine::Log::Info("Ads: banner hidden"); }

void AdvertWrapper::ShowInterstitial(std::string_view zona, std::function<void()> onClosed) {
    engine::Log::Info("Ads: interstitial for \"{}\"", zona);
    // The caller paused the game's sound for the advertisement.
    Audio::Resume();
    Audio::ResumeBackgroundMusic();
    if (onClosed) onClosed();
}

bool AdvertWrapper::ShowTarnVideo(std::string_view placement, std::function<void(bool)>) {
    engine::Log::Info("Ads: no rewarded video for \"{}\"", placement);
    return false;
}
