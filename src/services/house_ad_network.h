// The game's own ad network: its rewarded video is the house promotion, the scene "HouseVideo"
// loaded on top of the current one. It reports to the facade as an outside network would: opened
// and started as it shows, then ended, reward granted and closed when watched to the end, or only
// closed when skipped. The settings can make it have no video. Its banner is a strip of the
// same promotion; banner requests are also written to the log.
#pragma once

#include "services/ad_network.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class HouseAdNetwork final : public AdNetwork {
public:
    static constexpr const char* kVideoScene = "HouseVideo";
    // The video's screen, which alone takes presses while it plays.
    static constexpr const char* kVideoObject = "HouseVideoCanvas";

    static HouseAdNetwork& Instance();

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(std::string_view zona) override;
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(std::string_view) override {}
    void LoadInterstitial() override {}
    void ShowBanner(BannerPosition position, std::string_view zona) override;
    void HideBanner() override;
    void SetPaused(bool) override {}

    // The house video tells how it ended: watched to the end (`earned`) or skipped.
    void VideoEnded(bool earned);
    bool playing() const { return playing_; }
    // Draws the banner strip at a position, or takes it away with nothing; set by whoever builds
    // the strip.
    std::function<void(std::optional<BannerPosition>)> showBannerStrip;
    const std::string& zona() const { return zona_; }

private:
    std::string zona_;
    bool playing_ = false;
};
