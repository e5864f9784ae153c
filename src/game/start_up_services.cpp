#include "game/start_up_services.h"

#include "engine/core/log.h"

namespace {

void StandIn(std::function<void()>& entry, const char* what) {
    if (!entry) entry = [what] { engine::Log::Info("{}: not built yet, skipped", what); };
}

}  // namespace

void StartUpServices::UseStandInsWhereMissing() {
    StandIn(initCrossPromotion, "cross-promotion");
    StandIn(createAdvertWrapper, "ad network wrapper");
    StandIn(loadFriendGifts, "friends' gifts");
    StandIn(initNotifications, "local notifications");
    StandIn(initFuelStore, "fuel store");
    StandIn(startAnalyticsSession, "analytics session");
    StandIn(initAdvertising, "advertising");
}
