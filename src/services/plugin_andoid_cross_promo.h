// The bridge to the cross-promotion plug-in: rate-driven and forced shows of the maker's own
// promotion videos, rewarded or as interstitials, and the plug-in's reports. Lives on "_Cross"
// for the whole run.
#pragma once

#include "engine/core/component.h"
#include "services/cross_promo_plugin.h"

#include <functional>
#include <memory>
#include <string>

class PluginAndoidCrossPromo : public engine::Component {
public:
    static constexpr const char* kObjectName = "_Cross";
    // A closed promotion asks for the next one after this much real time.
    static constexpr float kReloadDelay = 1.0f;
    // Where the plug-in reads which promotions to fetch and how often to show them.
    static constexpr const char* kVideoConfigAddress = "https://promo.dustrun.invalid/videos.json";
    static constexpr const char* kPercentConfigAddress = "https://promo.dustrun.invalid/rate.json";

    static PluginAndoidCrossPromo& Instance();
    // The plug-in behind the bridge; the local one until something else is given.
    static void SetPlugin(std::unique_ptr<CrossPromoPlugin> plugin);

    void Init(const std::string& videoAddress, const std::string& percentAddress);
    int ShowRate() const;
    bool IsReady() const;

    bool ShowRewardShowRate();
    bool ShowRewardForce();
    bool ShowInterShowRate();
    bool ShowInterForce();
    void Show();

    void InvokeCloseCross(const std::string& text);
    void InvokeRewardSuccess(const std::string& text);

    int currentshowRate = 0;
    std::function<void()> CloseCross;
    std::function<void()> RewardSuccess;

private:
    bool ShowRateDriven(bool inter);
    bool ShowForce(bool inter);
    engine::Routine LoadAfterClose();

    static CrossPromoPlugin& Plugin();
};
