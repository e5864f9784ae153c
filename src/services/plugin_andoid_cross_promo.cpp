/*
 * Forwards promotion requests to a replaceable plug-in and turns its reports into callbacks. A
 * rate-driven request first passes a counter, then joins the forced path, which checks readiness,
 * tells the plug-in which kind of video is wanted and starts it. A close report also schedules the
 * next load.
 */
#include "services/plugin_andoid_cross_promo.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "services/local_cross_promo_plugin.h"

namespace {

std::unique_ptr<CrossPromoPlugin>& PluginSlot() {
    static std::unique_ptr<CrossPromoPlugin> plugin = std::make_unique<LocalCrossPromoPlugin>();
    return plugin;
}

}  // namespace

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() {
    return engine::FindOrCreateSingleton<PluginAndoidCrossPromo>(kObjectName, engine::SingletonLifetime::Process);
}

// The argument must not be null, since Plugin() dereferences the slot unchecked. The previous
// plug-in is destroyed here, so references to it must not be kept.
void PluginAndoidCrossPromo::SetPlugin(std::unique_ptr<CrossPromoPlugin> plugin) { PluginSlot() = std::move(plugin); }

CrossPromoPlugin& PluginAndoidCrossPromo::Plugin() { return *PluginSlot(); }

void PluginAndoidCrossPromo::Init(const std::string& videoAddress, const std::string& percentAddress) {
    Plugin().Init(videoAddress, percentAddress);
}

int PluginAndoidCrossPromo::ShowRate() const { return Plugin().ShowRate(); }

bool PluginAndoidCrossPromo::IsReady() const { return Plugin().IsReadyVideo(); }

bool PluginAndoidCrossPromo::ShowRewardShowRate() { return ShowRateDriven(false); }
bool PluginAndoidCrossPromo::ShowRewardForce() { return ShowForce(false); }
bool PluginAndoidCrossPromo::ShowInterShowRate() { return ShowRateDriven(true); }
bool PluginAndoidCrossPromo::ShowInterForce() { return ShowForce(true); }

// Rewarded and interstitial requests count on the one counter.
bool PluginAndoidCrossPromo::ShowRateDriven(bool inter) {
    // With a rate of 2, two requests return false and raise the counter to 2; the third resets it
    // to 0 and tries to show.
    if (currentshowRate < ShowRate()) {
        ++currentshowRate;
        return false;
    }
    currentshowRate = 0;
    return ShowForce(inter);
}

bool PluginAndoidCrossPromo::ShowForce(bool inter) {
    if (!IsReady()) return false;
    // The kind has to be set before Show() calls the plug-in, because Call() takes no argument.
    if (inter) Plugin().SetInterTrue();
    else Plugin().SetInterFalse();
    Show();
    return true;
}

void PluginAndoidCrossPromo::Show() {
    if (!IsReady()) {
        engine::Log::Error("Dont Load video");
        return;
    }
    Plugin().Call();
}

void PluginAndoidCrossPromo::InvokeRewardSuccess(const std::string&) {
    if (RewardSuccess) RewardSuccess();
}

void PluginAndoidCrossPromo::InvokeCloseCross(const std::string&) {
    if (CloseCross) CloseCross();
    // Started after the callback and whether or not one is set, so each close report leads to a
    // reload.
    StartRoutine(LoadAfterClose());
}

engine::Routine PluginAndoidCrossPromo::LoadAfterClose() {
    co_await engine::WaitRealSeconds{kReloadDelay};
    Plugin().Load();
}
