// What the advertising facade asks of an ad network. The network answers through the facade's
// report handlers (AdvertWrapper::OnRewardGranted and the rest), on the main thread between frames.
#pragma once

#include <string_view>

enum class BannerPosition { Top, Bottom };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Plays a rewarded video for the placement `zona`; its end comes as reports.
    virtual void ShowRewardedVideo(std::string_view zona) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view zona) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowBanner(BannerPosition position, std::string_view zona) = 0;
    virtual void HideBanner() = 0;
    virtual void SetPaused(bool paused) = 0;
};
