// The ad network's reports that the facade only writes to the log.
#pragma once

#include <string_view>

enum class AdReport { BannerLoaded, VideoShowFailed, VideoStarted, VideoEnded, VideoClicked, VideoOpened };

constexpr std::string_view AdReportName(AdReport report) {
    switch (report) {
        case AdReport::BannerLoaded: return "BannerAdLoadedEvent";
        case AdReport::VideoShowFailed: return "RewardedVideoAdShowFailedEvent";
        case AdReport::VideoStarted: return "RewardedVideoAdStartedEvent";
        case AdReport::VideoEnded: return "RewardedVideoAdEndedEvent";
        case AdReport::VideoClicked: return "RewardedVideoAdClickedEvent";
        case AdReport::VideoOpened: return "RewardedVideoAdOpenedEvent";
    }
    return "";
}
